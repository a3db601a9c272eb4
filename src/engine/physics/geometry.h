// The boundary with ODE. Nothing reaches the library unchecked: a shape or ray that is not finite,
// or lies absurdly far away, meets nothing, and sizes are brought into a range that it accepts.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace Quarrow {

class Collider;

// Where a ray or a shape meets a collider.
struct Contact {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;         // Out of the collider.
  float distance = 0;  // Along a ray; for a shape, how deep it is.
};

// Holds the colliders' solids in numbered groups that are searched apart.
class Geometry {
 public:
  static constexpr int kGroups = 32;
  static constexpr int kMostPoints = 4;     // Of contact between two shapes.
  static constexpr float kFarthest = 1e6f;  // No coordinate, size or length counts beyond this.

  Geometry();
  ~Geometry();

  // A solid's number is the caller's to choose: small, and not negative. Until it is removed, a
  // solid keeps its group and its collider.
  void Place(int solid, int group, const Shape& shape, Collider& collider);
  void Remove(int solid);

  // These add to `found`, in no particular order. `direction` is of unit length.
  void CastRay(Vec3 origin, Vec3 direction, float length, int group, std::vector<Contact>& found);
  void Overlap(const Shape& shape, int group, int pointsEach, std::vector<Contact>& found);

 private:
  struct State;
  std::unique_ptr<State> mState;
};

}  // namespace Quarrow
