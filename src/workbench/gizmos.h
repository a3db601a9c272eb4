// Shows a world's debug lines, and has the selected object draw its own in every frame.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Quarrow::Workbench {

class Gizmos final : public Service {
 public:
  static Gizmos& Current() { return World::Current().Get<Gizmos>(); }

  Gizmos();

  void PrepareDrawing() override;

  Ref<Object> selected;
};

}  // namespace Quarrow::Workbench
