/*
 * Gives the shader the circle to draw and tests the pointer against that circle with its own
 * arithmetic. Both work in fractions of the overlay, with the radius measured in its height.
 */
#include "game/screens/guide/circular_mask_raycast.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

// Where an offset from the middle falls along a side of that length: 0 to 1.
float ShareOf(float offset, float length) {
  // The middle is 0.5, so an offset of 50 on a side of 200 gives 0.75.
  return length == 0 ? 0 : Clamp01(offset / length + 0.5f);
}

}  // namespace

void CircularMaskRaycast::Describe(Schema<CircularMaskRaycast>& s) {
  s.Include<Image>();
  s.Setting("circleCenter", &CircularMaskRaycast::circleCenter);
  s.Setting("radius", &CircularMaskRaycast::radius)
      .Tooltip("让指针穿过的圆孔的半径，按遮罩高度的比例计")
      .Range(0, 0.5f);
}

void CircularMaskRaycast::RefreshPos(Vec2 rCenter) {
  const Vec2 screen = World::Current().screen.size;
  // Stored before the material check, because the pointer test needs it either way.
  circleCenter = rCenter;
  if (!HasMaterial()) return;
  material->SetVector("_CircleCenter", {rCenter, 0, 0});
  material->SetFloat("_AspectRatio", screen.x / screen.y);
}

void CircularMaskRaycast::ResetRadius(float rValue) {
  if (HasMaterial()) material->SetFloat("_Radius", rValue);
}

bool CircularMaskRaycast::IsRaycastLocationValid(Vec2 rScreenPosition,
                                                 const Camera& rEventCamera) const {
  const std::optional<Vec2> local = mRectTransform->ScreenToLocal(rScreenPosition, rEventCamera);
  if (!local) return true;
  const Vec2 size = mRectTransform->Size();
  const Vec2 away = Vec2(ShareOf(local->x, size.x), ShareOf(local->y, size.y)) - circleCenter;
  // Scaling x by width over height keeps the hole round. At 1920 by 1080 an x share of 0.045
  // counts as 0.08, just at the default radius. False lets the pointer through.
  return std::hypot(away.x * (size.x / size.y), away.y) > radius;
}

bool CircularMaskRaycast::HasMaterial() {
  if (material) return true;
  if (!std::exchange(mToldOfNoMaterial, true)) {
    Log::Error("CircularMaskRaycast.material is not set, so the guide's overlay has no hole");
  }
  return false;
}

void CircularMaskRaycast::OnCreate() {
  mRectTransform = Owner().Get<RectTransform>();
  // A copy of its own keeps RefreshPos and ResetRadius from writing into a material that others
  // may share.
  if (material) material = material->Copy();
}

}  // namespace Quarrow
