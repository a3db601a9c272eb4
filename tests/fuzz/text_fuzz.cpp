// The input is rich text, which is set in a small box in each way that can break lines.
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/graphics/text/text_layout.h"
#include "fuzz/fuzz_target.h"
#include "support/test_world.h"

namespace Quarrow {

void TryInput(std::string_view input) {
  static const TestWorld kWorld;  // Its fonts take long to open.
  const Rect box{{0, 0}, {300, 200}};

  const std::u32string codes = DecodeUtf8(input);
  Require(DecodeUtf8(EncodeUtf8(codes)) == codes, "decoded text can be encoded");

  const std::vector<StyledCharacter> text = ReadMarkup(input, Markup::Tags, kWhite, 48);
  for (const TextStyle& style : {TextStyle{.outline = 5}, TextStyle{.wrap = true},
                                 TextStyle{.wrap = true, .shrinkToFit = true}}) {
    const TextGeometry geometry = LayOutText(text, style, box);
    Require(geometry.characters.size() == text.size(), "every character is set");
    for (const Vec3& corner : geometry.positions) {
      Require(std::isfinite(corner.x) && std::isfinite(corner.y), "every corner has a place");
    }
  }
}

}  // namespace Quarrow
