/*
 * Casts the pointer's ray onto the level plane at the shooting point's height, and remembers the
 * last point found. Direction turns that point into a level unit vector and keeps its previous
 * answer when the two coincide.
 */
#include "game/battle/balls/aim.h"

#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"

namespace Quarrow {
namespace {

constexpr float kRestingAimDistance = 10;
constexpr float kLeastSlope = 8 * std::numeric_limits<float>::denorm_min();
constexpr float kLeastSquaredLength = 1e-10f;

}  // namespace

Vec3 Aim::GetMouseWorldPoint(const Object& shootPos) {
  if (canChangeLine) {
    const Ray ray = mainCam->ScreenPointToRay(Input::Current().PointerPosition());
    if (std::abs(ray.direction.y) >= kLeastSlope) {
      // From height 10 down to 1 with a slope of -0.9, the distance is 10. A negative one means
      // that the plane lies behind the ray.
      const float distance = (shootPos.Position().y - ray.origin.y) / ray.direction.y;
      if (distance > 0) return shootPosData = ray.origin + distance * ray.direction;
    }
  }
  if (glm::dot(shootPosData, shootPosData) >= kLeastSquaredLength) return shootPosData;
  return shootPos.Position() + kRestingAimDistance * shootPos.Forward();
}

Vec3 Aim::Direction(const Object& shootPos) {
  Vec3 offset = GetMouseWorldPoint(shootPos) - shootPos.Position();
  offset.y = 0;  // Only rounding puts it off the plane, but close by that would tilt the shot.
  if (const Vec3 direction = Normalized(offset); direction != Vec3(0)) mDirection = direction;
  return mDirection;
}

}  // namespace Quarrow
