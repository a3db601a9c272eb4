/*
 * Turns a world's debug lines on when constructed, and calls OnSelected on the selected object's
 * components before drawing, each in a Guard of its own.
 */
#include "workbench/gizmos.h"

#include "engine/graphics/debug_lines.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace Quarrow::Workbench {

Gizmos::Gizmos() { DebugLines::Current().visible = true; }

void Gizmos::PrepareDrawing() {
  if (!selected) return;
  for (const Ref<Component>& component : selected->GetAll<Component>()) {
    Guard(component.Get(), [&] { component->OnSelected(); });
  }
}

}  // namespace Quarrow::Workbench
