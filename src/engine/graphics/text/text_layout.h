// Sets text in a box: lines, wrapping, alignment and shrinking to fit. Lengths are in the units of
// whatever shows the text.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/graphics/text/text_markup.h"

namespace Quarrow {

struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 48;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  bool shrinkToFit = false;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor = ToFloats({0x24, 0x1B, 0x4A});
  Vec2 shadow{0};
  Color shadowColor = outlineColor;

  bool operator==(const TextStyle&) const = default;
};

// Set text, as a quad for each visible character: bottom left, top left, top right, bottom right.
// All of a text is one mesh.
struct TextGeometry {
  static constexpr int kVerticesPerCharacter = 4;

  struct Character {
    std::array<Vec2, 4> CornersInEms() const;  // Of the quad at rest, from the pen.

    bool isVisible = false;  // Blanks are not, and have no vertices.
    int firstVertex = 0;

    const Glyph* glyph = nullptr;
    float outline = 0;  // In ems.
  };

  std::vector<Character> characters;  // Tags are no characters.
  std::vector<Vec3> positions;
  std::vector<Color32> colors;
};

TextGeometry LayOutText(std::span<const StyledCharacter> text, const TextStyle& style,
                        const Rect& box);

}  // namespace Quarrow
