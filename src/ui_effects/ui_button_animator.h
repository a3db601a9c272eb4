// Makes a button answer the finger: it shrinks, darkens or sinks while pressed, and changes colour
// under the pointer. It runs in game time, so it stands still at time scale 0.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "ui_effects/rest_pose.h"

namespace Quarrow {

class UIButtonAnimator final : public Component, public PressHandler, public HoverHandler {
 public:
  enum class ButtonAnimationType { Scale, Color, Offset, ScaleAndColor, ScaleAndOffset, All };

  static void Describe(Schema<UIButtonAnimator>& s);

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerData&) override { PlayPress(true); }
  void OnPointerUp(const PointerData&) override { PlayPress(false); }
  void OnPointerEnter(const PointerData&) override { PlayHoverAnimation(true); }
  void OnPointerExit(const PointerData&) override { PlayHoverAnimation(false); }

  ButtonAnimationType animationType = ButtonAnimationType::Scale;
  float pressScale = 0.9f;
  float pressDuration = 0.1f;
  float releaseDuration = 0.2f;
  Ease pressEase = Ease::OutQuad;
  Ease releaseEase = Ease::OutBack;
  Color pressColor{0.8f, 0.8f, 0.8f, 1};
  Color hoverColor{0.9f, 0.9f, 0.9f, 1};
  float colorChangeDuration = 0.1f;
  Vec2 pressOffset{0, -5};
  float offsetDuration = 0.1f;

 private:
  void PlayPress(bool isDown);
  void PlayScaleAnimation(bool isDown);
  void PlayColorAnimation(bool isDown);
  void PlayOffsetAnimation(bool isDown);
  void PlayHoverAnimation(bool isHover);
  void TintTo(Color color);
  void KillAllTweens();
  void ResetToOriginal() { mRest.Restore(); }

  RestPose mRest;
  Tween currentTween, currentColorTween, currentPositionTween;
};

}  // namespace Quarrow
