// Seedable random numbers with our own range mapping, so that a seed gives the same battle on every
// compiler and processor. Draw once per statement: the order of a call's arguments is not fixed.
#pragma once

#include <cstdint>

#include "engine/core/error.h"
#include "engine/core/maths.h"

namespace Quarrow {

class Generator {
 public:
  explicit Generator(std::uint64_t seed = 0) : mState(seed) {}

  float Roll();                       // In [0, 1], both ends included.
  float Range(float min, float max);  // In [min, max].
  int Range(int min, int max);        // In [min, max); `min` when that is empty.
  bool Chance(int percent) { return Range(0, 100) < percent; }
  Vec3 InUnitSphere();
  Vec3 OnUnitSphere();

  // Raises for an empty list.
  template <class List>
  decltype(auto) Pick(List& list) {
    return At(list, Range(0, Count(list)));
  }

 private:
  std::uint32_t Next();

  std::uint64_t mState;
};

// The generator that the rules draw from; each world seeds it. What only shows or sounds (sparks,
// pitch) uses a generator of its own, so that a change of looks never changes a battle.
Generator& Random();

}  // namespace Quarrow
