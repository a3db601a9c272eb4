// Vectors, rotations and rectangles. x points right, y up and z forward; a positive turn about y
// takes +z toward +x. Angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/numbers.h"

namespace Quarrow {

// The build has GLM start vectors at zero, and rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kUnrotated{1, 0, 0, 0};

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vector(0);
}

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);                    // Turns about z, then x, then y.
Vec3 ToEuler(Quat rotation);                     // Each angle in [0, 360).
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // Unrotated when `forward` is zero.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);  // The shortest way; not clamped.

// Where something stands, how it is turned and how large it is.
struct Pose {
  Vec3 position{0};
  Quat rotation = kUnrotated;
  Vec3 scale{1};

  Vec3 ToOuter(Vec3 point) const { return position + rotation * (scale * point); }
  Vec3 ToInner(Vec3 point) const;  // An axis of scale 0 gives 0.
  Pose ToOuter(const Pose& inner) const {
    return {ToOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
  }
  Mat4 Matrix() const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace Quarrow
