#include "engine/graphics/text/text_block.h"

namespace Quarrow {

void TextBlock::Describe(Schema<TextBlock>& s) {
  s.Setting("text", &TextBlock::mText);
  s.Setting("fontSize", &TextBlock::fontSize);
  s.Setting("align", &TextBlock::align);
  s.Setting("verticalAlign", &TextBlock::verticalAlign);
  s.Setting("wrap", &TextBlock::wrap).Tooltip("Breaks lines at the box's width");
  s.Setting("shrinkToFit", &TextBlock::shrinkToFit).Tooltip("Makes overflowing text smaller");
  s.Setting("lineSpacing", &TextBlock::lineSpacing).Range(0.5f, 2);
  s.Setting("outline", &TextBlock::outline).Tooltip("Its width: at most a sixth of the font size");
  s.Setting("outlineColor", &TextBlock::outlineColor);
  s.Setting("shadow", &TextBlock::shadow).Tooltip("Its offset; zero for none");
  s.Setting("shadowColor", &TextBlock::shadowColor);
}

void TextBlock::SetText(std::string_view text) {
  if (text == mText) return;
  mText = text;
  ForgetGeometry();
}

TextGeometry& TextBlock::GeometryIn(const Rect& box, Color color) {
  const Conditions conditions{*this, box, color};
  if (mSetFor != conditions) {
    mGeometry = LayOutText(ReadMarkup(mText, mMarkup, color, fontSize), *this, box);
    mSetFor = conditions;
  }
  return mGeometry;
}

}  // namespace Quarrow
