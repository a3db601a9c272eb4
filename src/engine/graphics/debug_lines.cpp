/*
 * Breaks a wire box into twelve lines of the current frame, four along each axis.
 */
#include "engine/graphics/debug_lines.h"

namespace Quarrow {

void DebugLines::AddWireBox(Vec3 centre, Vec3 size, Color color) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      Vec3 from = size * 0.5f;
      // The signs choose one of four parallel edges; `axis` itself is flipped below, to reach the
      // opposite face.
      from[(axis + 1) % 3] *= side.x;
      from[(axis + 2) % 3] *= side.y;
      Vec3 to = from;
      to[axis] = -to[axis];
      AddLine(centre + from, centre + to, color);
    }
  }
}

}  // namespace Quarrow
