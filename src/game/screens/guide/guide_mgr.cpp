/*
 * Keeps the overlay's hole and the hand on one target. ShowGuide stores the aim and places both at
 * once; OnLateUpdate places them again until the target is gone or inactive, and then drops the
 * aim.
 */
#include "game/screens/guide/guide_mgr.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Quarrow {

void GuideMgr::Describe(Schema<GuideMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("circularMaskRaycast", &GuideMgr::circularMaskRaycast).Required();
  s.Setting("HandUI", &GuideMgr::HandUI).Required();
  s.Setting("camera", &GuideMgr::camera).Tooltip("能看到界面的那台摄像机").Required();
}

void GuideMgr::ShowGuide(Ref<RectTransform> rRT, float rXOffsetValue, float rYOffsetValue) {
  mAim = Aim{rRT, {rXOffsetValue, rYOffsetValue}};
  // Comes to the front now instead of at the overlay's next fixed step.
  circularMaskRaycast->Owner().MakeLastSibling();
  SetShown(true);
  PlaceOn(*mAim);
}

void GuideMgr::HideGuide() {
  mAim.reset();
  if (circularMaskRaycast) SetShown(false);
}

void GuideMgr::OnLateUpdate() {
  if (!mAim) return;
  if (mAim->target && mAim->target->Owner().IsActive()) {
    PlaceOn(*mAim);
  } else {
    HideGuide();
  }
}

void GuideMgr::SetShown(bool shown) {
  circularMaskRaycast->Owner().SetActive(shown);
  HandUI->Owner().SetActive(shown);
}

void GuideMgr::PlaceOn(const Aim& aim) {
  const Vec2 point = Vec2(camera->WorldToScreenPoint(aim.target->Owner().Position())) + aim.offset;
  const Vec2 screen = World::Current().screen.size;
  const Vec2 canvas = circularMaskRaycast->Owner().GetInParents<Canvas>()->Size();
  // The hand needs canvas units and the hole fractions: x = 480 on a screen 1920 wide is 240 on a
  // canvas 960 wide, and 0.25 for the hole.
  HandUI->SetAnchoredPosition(canvas * point / screen);
  circularMaskRaycast->RefreshPos(point / screen);
}

}  // namespace Quarrow
