/*
 * Text is painted from geometry fitted to the object's rectangle and colour, and RichText hands
 * out that geometry for editing.
 */
#include "engine/ui/text.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/text_painter.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

void Label::Describe(Schema<Label>& s) {
  s.Include<TextBlock>();
  s.Include<Graphic>();
}

void Label::Draw(DrawList& list, const Rect& rect, float opacity) {
  TextPainter::Current().Paint(list, GeometryIn(rect, GetColor()), *this, Owner().WorldPose(),
                               opacity);
}

TextGeometry& RichText::Geometry() { return GeometryIn(RectOf(Owner()), GetColor()); }

TextGeometry& RichText::RegenerateGeometry() {
  // Without this, Geometry() could return the characters as they were last edited.
  ForgetGeometry();
  return Geometry();
}

}  // namespace Quarrow
