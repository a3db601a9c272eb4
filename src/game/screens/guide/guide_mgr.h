// Shows the tutorial's overlay, with its hole and a pointing hand on one element of a screen. What
// it points at, and when, is in tutorial.h.
#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "game/screens/guide/circular_mask_raycast.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class GuideMgr final : public Singleton_Mono<GuideMgr> {
 public:
  static void Describe(Schema<GuideMgr>& s);

  // Points at the target's pivot, moved by the offsets in screen pixels.
  void ShowGuide(Ref<RectTransform> rRT, float rXOffsetValue, float rYOffsetValue);
  void HideGuide();

  // The overlay blocks all else, so a hole on nothing would trap the player. It follows its target
  // when the window changes shape, and goes when the target does.
  void OnLateUpdate() override;

  Ref<CircularMaskRaycast> circularMaskRaycast;
  Ref<RectTransform> HandUI;  // Anchored to the canvas's bottom left.
  Ref<Camera> camera;

 private:
  struct Aim {
    Ref<RectTransform> target;
    Vec2 offset;
  };

  void SetShown(bool shown);
  void PlaceOn(const Aim& aim);

  std::optional<Aim> mAim;
};

}  // namespace Quarrow
