/*
 * Converts between world space, the screen and clip space. Points are first brought into the
 * camera's own space, where z runs ahead, and then scaled by the half extent, which in perspective
 * grows with z. Nothing is cached, so changed fields count at once.
 */
#include "engine/graphics/view.h"

#include <cmath>

namespace Quarrow {

Vec3 View::ToScreen(Vec3 point) const {
  const Vec3 seen = Inverse(rotation) * (point - position);
  const Vec2 span = orthographic ? halfExtent : halfExtent * seen.z;
  // Avoids a division by zero for a point level with the eye.
  if (span.x == 0 || span.y == 0) return {screenSize * 0.5f, seen.z};
  return {(Vec2(seen) / span + 1.f) * 0.5f * screenSize, seen.z};
}

Ray View::RayThrough(Vec2 screenPoint) const {
  const Vec2 offset = (screenPoint / screenSize * 2.f - 1.f) * halfExtent;
  if (orthographic) return {position + rotation * Vec3(offset, nearPlane), Forward()};
  const Vec3 way = rotation * Vec3(offset, 1);
  return {position + way * nearPlane, glm::normalize(way)};
}

Vec3 View::TowardsEye(Vec3 point) const {
  return orthographic ? -Forward() : Normalized(position - point);
}

bool View::Sees(Vec3 centre, float radius) const {
  const Vec3 seen = Inverse(rotation) * (centre - position);
  if (seen.z + radius < nearPlane || seen.z - radius > farPlane) return false;
  // In perspective the sides slant, so the radius needs a margin of sqrt(1 + h * h) for a half
  // extent h; h + 1 is never less.
  const Vec2 reach =
      orthographic ? halfExtent + radius : halfExtent * seen.z + (halfExtent + 1.f) * radius;
  return std::abs(seen.x) <= reach.x && std::abs(seen.y) <= reach.y;
}

Mat4 View::WorldToClip() const {
  const float depth = farPlane - nearPlane;
  Mat4 lens(0);
  lens[0][0] = 1 / halfExtent.x;
  lens[1][1] = 1 / halfExtent.y;
  if (orthographic) {
    lens[2][2] = 2 / depth;
    lens[3][2] = -(farPlane + nearPlane) / depth;
    lens[3][3] = 1;
  } else {
    lens[2][2] = (farPlane + nearPlane) / depth;
    lens[3][2] = -2 * farPlane * nearPlane / depth;
    // Makes w the distance ahead, so the division by w shrinks what is far; the near plane lands
    // on -1 and the far plane on 1.
    lens[2][3] = 1;
  }
  const Quat back = Inverse(rotation);
  return lens * Pose{back * -position, back}.Matrix();
}

}  // namespace Quarrow
