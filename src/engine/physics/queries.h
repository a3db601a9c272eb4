// Questions about where colliders are. They see objects as they stand now, skip inactive ones,
// report triggers too, and give their results in a stable order.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Quarrow {

struct Hit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

namespace Physics {

// A ray ignores a collider that it starts inside or is leaving. `direction` need not be of unit
// length; a zero one hits nothing. CastRay allocates nothing.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask);
std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float length,
                            LayerMask mask);  // Nearest first.

// Nearest first, then in creation order. What the sphere overlaps at the start is at distance 0, so
// a sweep of length 0 reports just that.
std::vector<Hit> SweepSphere(Vec3 centre, float radius, Vec3 direction, float length,
                             LayerMask mask);

// In the colliders' creation order.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask);
std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfExtents, LayerMask mask);

}  // namespace Physics
}  // namespace Quarrow
