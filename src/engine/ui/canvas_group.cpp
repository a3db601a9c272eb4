/*
 * Binds the group's opacity, shown with a range of 0 to 1, and its pointer switch to named
 * settings.
 */
#include "engine/ui/canvas_group.h"

namespace Quarrow {

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
  s.Setting("alpha", &CanvasGroup::mAlpha).Range(0, 1);
  s.Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts).Tooltip("关闭时指针可以穿过");
}

}  // namespace Quarrow
