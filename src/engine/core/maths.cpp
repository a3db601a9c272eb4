/*
 * Builds rotations from angles, axes and directions, and moves points in and out of a Pose.
 * Directions are normalised first, and those too short to have one come out as zero, which the
 * functions check for or turn into no rotation.
 */
#include "engine/core/maths.h"

#include <glm/gtc/quaternion.hpp>

namespace Quarrow {
namespace {

// Any unit vector at right angles to a unit vector.
Vec3 Perpendicular(Vec3 v) {
  // Crossing with a nearly parallel axis would give almost nothing, so a steep vector is crossed
  // with kForward.
  return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

float WrappedDegrees(float radians) {
  const float degrees = radians / kRadiansPerDegree;
  // The sum for a tiny negative angle can round to 360 itself, which fmod brings back to 0.
  return degrees >= 0 ? degrees : std::fmod(degrees + 360, 360.f);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kUnrotated : glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // m[2] is where the rotation takes kForward, and `level` is its length along the ground.
  const float level = std::hypot(m[2].x, m[2].z);
  const float x = std::atan2(-m[2].y, level);

  // Looking straight up or down, the turns about y and z are one and the same.
  const bool upright = level < 1e-4f;
  // When upright, the whole turn is given to y, read from where kRight went, and z is 0.
  const float y = upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const float z = upright ? 0 : std::atan2(m[0].y, m[1].y);
  return {WrappedDegrees(x), WrappedDegrees(y), WrappedDegrees(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kUnrotated;
  Vec3 right = Normalized(glm::cross(up, forward));
  // Here `up` is zero or runs along `forward`, so any right angle will do.
  if (right == Vec3(0)) right = Perpendicular(forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite vectors both the cross product and 1 + cosine vanish, leaving no axis to turn
  // about.
  if (cosine < -0.99999f) return AngleAxis(180, Perpendicular(from));
  // Normalising this gives the half angle: at 90 degrees the parts 1 and 1 become the cosine and
  // sine of 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Vec3 Pose::ToInner(Vec3 point) const {
  // Undoes ToOuter in reverse: position, rotation, then scale.
  Vec3 inner = Inverse(rotation) * (point - position);
  for (int axis = 0; axis < 3; ++axis) {
    inner[axis] = scale[axis] == 0 ? 0 : inner[axis] / scale[axis];
  }
  return inner;
}

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Quarrow
