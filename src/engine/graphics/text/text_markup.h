// The tags of rich text: <color=#RRGGBB>...</color> and <size=32>...</size>. They nest, and one
// left open lasts to the end. Whatever is not a well-formed tag is shown as it stands.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Quarrow {

enum class Markup { Plain, Tags };

struct StyledCharacter {
  char32_t code;
  Color color;
  float size;
};

// A tag's colour replaces `color`, but still fades with it.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, Markup markup, Color color,
                                        float size);

// Where the characters that are shown stand among those of the text, tags being left out.
std::vector<int> ShownCharacters(std::u32string_view codes, Markup markup);

}  // namespace Quarrow
