#include "engine/ui/graphic.h"

namespace Quarrow {

void Graphic::Describe(Schema<Graphic>& s) {
  s.RunsWhileEditing();
  s.Setting("color", &Graphic::mColor);
  s.Setting("raycastTarget", &Graphic::raycastTarget).Tooltip("Whether it takes the pointer");
}

}  // namespace Quarrow
