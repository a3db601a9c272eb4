// What every kind of text shares: the text, its style and its geometry, which is only worked out
// when somebody looks. The settings, with their defaults:
//
//   text: ""                # UTF-8. A line ends at "\n".
//   fontSize: 48
//   align: Center           # Left, Center, Right
//   verticalAlign: Middle   # Top, Middle, Bottom
//   wrap: false             # Breaks lines at the box's width.
//   shrinkToFit: false      # Makes text that overflows the box smaller.
//   lineSpacing: 1
//   outline: 0              # Its width: a tenth of fontSize looks chunky, a sixth is the most.
//   outlineColor: "#241B4A"
//   shadow: [0, 0]          # Its offset, such as [0, -5].
//   shadowColor: "#241B4A"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/text/text_layout.h"
#include "engine/scene/schema.h"

namespace Quarrow {

class TextBlock : public TextStyle {
 public:
  static void Describe(Schema<TextBlock>& s);

  const std::string& GetText() const { return mText; }
  void SetText(std::string_view text);
  Markup GetMarkup() const { return mMarkup; }

 protected:
  explicit TextBlock(Markup markup) : mMarkup(markup) {}

  TextGeometry& GeometryIn(const Rect& box, Color color);
  void ForgetGeometry() { mSetFor.reset(); }

 private:
  struct Conditions {
    TextStyle style;
    Rect box;
    Color color;

    bool operator==(const Conditions&) const = default;
  };

  Markup mMarkup;
  std::string mText;
  TextGeometry mGeometry;
  std::optional<Conditions> mSetFor;
};

}  // namespace Quarrow
