/*
 * Lists a text's settings and keeps its laid-out geometry between calls. GeometryIn lays the text
 * out again only if the style, box or colour differs from the last time, or if the geometry was
 * forgotten.
 */
#include "engine/graphics/text/text_block.h"

namespace Quarrow {

void TextBlock::Describe(Schema<TextBlock>& s) {
  s.Setting("text", &TextBlock::mText);
  s.Setting("fontSize", &TextBlock::fontSize);
  s.Setting("align", &TextBlock::align);
  s.Setting("verticalAlign", &TextBlock::verticalAlign);
  s.Setting("wrap", &TextBlock::wrap).Tooltip("在文本框的宽度处换行");
  s.Setting("shrinkToFit", &TextBlock::shrinkToFit).Tooltip("放不下的文字会缩小");
  s.Setting("lineSpacing", &TextBlock::lineSpacing).Range(0.5f, 2);
  s.Setting("outline", &TextBlock::outline).Tooltip("描边宽度：最多为字号的六分之一");
  s.Setting("outlineColor", &TextBlock::outlineColor);
  s.Setting("shadow", &TextBlock::shadow).Tooltip("阴影偏移；为零时没有阴影");
  s.Setting("shadowColor", &TextBlock::shadowColor);
}

void TextBlock::SetText(std::string_view text) {
  if (text == mText) return;
  mText = text;
  // The text is no part of Conditions, so a change to it must drop them here, or GeometryIn would
  // return the old letters.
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
