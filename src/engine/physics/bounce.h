// How a loose solid answers contacts with things that never give way.
//
// ODE finds the contacts, but its solver is not used: it is made for bodies that push one another,
// and shuffles its work with a random generator of its own.
#pragma once

#include <span>

#include "engine/physics/geometry.h"

namespace Quarrow {

struct Motion {
  Vec3 velocity;
  Vec3 spin;  // Radians a second, about its axis.
};

struct Surface {
  float bounciness;
  float friction;
};

// Changes the solid's motion, and answers the move that takes it back out of what it has entered.
Vec3 Bounce(const Shape& shape, Surface surface, std::span<const Contact> contacts, Motion& motion);

}  // namespace Quarrow
