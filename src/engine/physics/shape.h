// A solid placed in the world: what a collider fills, or what a query asks about.
#pragma once

#include "engine/core/maths.h"

namespace Quarrow {

struct Shape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 centre{0};
  Quat rotation = kUnrotated;

  // Of the box that holds it, along its own axes. A round shape's radius is x, and a capsule lies
  // along y.
  Vec3 halfExtents{0};
};

}  // namespace Quarrow
