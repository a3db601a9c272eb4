// Lines for developers' eyes, which last for the frame that adds them. They show only where
// `visible` is set, as it is in the workbench.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/world.h"

namespace Quarrow {

class DebugLines final : public Service {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
  };

  static DebugLines& Current() { return World::Current().Get<DebugLines>(); }

  void AddLine(Vec3 from, Vec3 to, Color color) { mLines.push_back({from, to, color}); }
  void AddWireBox(Vec3 centre, Vec3 size, Color color);
  const std::vector<Line>& Lines() const { return mLines; }

  void BeginFrame() override { mLines.clear(); }

  bool visible = false;

 private:
  std::vector<Line> mLines;
};

}  // namespace Quarrow
