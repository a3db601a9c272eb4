/*
 * Binds the settings that graphics share; Image pulls them in with Include<Graphic>.
 */
#include "engine/ui/graphic.h"

namespace Quarrow {

void Graphic::Describe(Schema<Graphic>& s) {
  s.RunsWhileEditing();
  s.Setting("color", &Graphic::mColor);
  s.Setting("raycastTarget", &Graphic::raycastTarget).Tooltip("是否接收指针");
}

}  // namespace Quarrow
