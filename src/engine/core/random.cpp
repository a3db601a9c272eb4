/*
 * Steps one 64-bit state and shapes its 32-bit draws into floats, integers and points. Each draw
 * moves the state on, so one added, dropped or reordered changes what follows from the same seed.
 */
#include "engine/core/random.h"

namespace Quarrow {

// SplitMix64: every seed, 0 included, gives a good sequence.
std::uint32_t Generator::Next() {
  std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float Generator::Roll() {
  constexpr float kLargest = (1 << 24) - 1;  // As many values as a float holds exactly.
  return static_cast<float>(Next() >> 8) / kLargest;
}

float Generator::Range(float min, float max) { return Lerp(min, max, Roll()); }

int Generator::Range(int min, int max) {
  if (max <= min) return min;
  // 64 bits wide, since max - min may not fit an int. The high half of the product is the offset:
  // a draw of 0x80000000 with a span of 6 gives 3.
  const std::uint64_t span = std::int64_t{max} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec3 Generator::InUnitSphere() {
  Vec3 point;
  // Draws from the cube until a point falls within the sphere, so the number of draws varies.
  do {
    for (int axis = 0; axis < 3; ++axis) point[axis] = Range(-1.f, 1.f);
  } while (glm::dot(point, point) > 1);
  return point;
}

Vec3 Generator::OnUnitSphere() {
  Vec3 point;
  // The centre has no direction, so it is drawn again.
  do {
    point = Normalized(InUnitSphere());
  } while (point == Vec3(0));
  return point;
}

Generator& Random() {
  static Generator generator;
  return generator;
}

}  // namespace Quarrow
