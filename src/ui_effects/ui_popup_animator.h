// Plays an entrance when its object is enabled and an exit on request, after which it can
// deactivate the object. It runs in real time, so it also plays while the game is paused.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "ui_effects/rest_pose.h"

namespace Quarrow {

class UIPopupAnimator final : public Component {
 public:
  enum class PopupAnimationType {
    Scale,
    Fade,
    Move,
    Rotate,
    ScaleAndFade,
    MoveAndFade,
    RotateAndScale,
    All,
  };

  static void Describe(Schema<UIPopupAnimator>& s);

  // Once a close is asked for, both are ignored until the object is enabled again.
  void PlayOpenAnimation();
  void PlayCloseAnimation();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  PopupAnimationType animationType = PopupAnimationType::Scale;
  float startScale = 0.8f;
  float overshootScale = 1.05f;
  float scaleDuration = 0.2f;
  float returnDuration = 0.1f;
  Ease scaleEase = Ease::OutQuad;
  Ease returnEase = Ease::InOutQuad;
  float startAlpha = 0;
  float fadeDuration = 0.3f;
  Ease fadeEase = Ease::OutQuad;
  Vec2 startOffset{0, -100};
  float moveDuration = 0.3f;
  Ease moveEase = Ease::OutBack;
  float startRotation = -15;
  float rotateDuration = 0.3f;
  Ease rotateEase = Ease::OutBack;
  bool playOnEnable = true;
  bool playCloseAnimation = true;
  float closeDuration = 0.2f;
  bool disableAfterClose = true;

 private:
  void BeginSequence();
  void SetupScaleAnimation();
  void SetupFadeAnimation();
  void SetupMoveAnimation();
  void SetupRotateAnimation();
  void FinishClosing();
  void KillCurrentSequence() { currentSequence.Kill(); }
  void ResetToOriginal();

  RestPose mRest;
  Ref<CanvasGroup> canvasGroup;
  Tween currentSequence;
  bool isClosing = false;
};

}  // namespace Quarrow
