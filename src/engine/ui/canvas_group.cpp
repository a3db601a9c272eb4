#include "engine/ui/canvas_group.h"

namespace Quarrow {

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
  s.Setting("alpha", &CanvasGroup::mAlpha).Range(0, 1);
  s.Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts).Tooltip("Off lets the pointer through");
}

}  // namespace Quarrow
