// Keeps a decoration moving: it pulses, swings, blinks, floats, shakes, fades in, spins or drifts.
// It runs in real time, so it goes on while the game is paused.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "ui_effects/rest_pose.h"

namespace Quarrow {

class UIDecorationAnimator final : public Component {
 public:
  enum class DecorationAnimationType {
    Pulse,
    Rotate,
    Blink,
    Float,
    Shake,
    FadeIn,
    FullRotation,
    CustomMove,
    PulseAndRotate,
    PulseAndBlink,
    RotateAndFloat,
    Custom,
  };
  using LoopType = Repeat;

  static void Describe(Schema<UIDecorationAnimator>& s);

  // Ignored while playing. Only a finite spin stops counting as playing by itself.
  void PlayAnimation();
  void StopAnimation();  // A delayed start that is under way still comes.
  bool IsPlaying() const { return isPlaying; }

  void OnCreate() override;
  void OnEnable() override { RequestAutomaticPlay(); }
  void OnFirstFrame() override { RequestAutomaticPlay(); }
  void OnDisable() override;
  void OnDestroy() override;

  DecorationAnimationType animationType = DecorationAnimationType::Pulse;
  bool playOnStart = true;
  float delayTime = 0;
  Ref<Button> triggerButton;
  LoopType loopType = LoopType::Yoyo;
  int loopCount = kEndless;

  float minScale = 0.9f;
  float maxScale = 1.1f;
  float pulseDuration = 0.5f;
  Ease pulseEase = Ease::InOutQuad;

  float rotationAngle = 10;
  float rotationDuration = 1;  // From one side to the other: half a cycle.
  Ease rotationEase = Ease::InOutSine;

  float fullRotationDirection = 1;
  float fullRotationLoops = 1;
  float fullRotationDuration = 1.5f;
  Ease fullRotationEase = Ease::InOutSine;

  float minAlpha = 0.5f;
  float maxAlpha = 1;
  float blinkDuration = 0.3f;
  Ease blinkEase = Ease::InOutSine;

  float floatHeight = 10;
  float floatDuration = 1.5f;
  Ease floatEase = Ease::InOutSine;

  float shakeStrength = 5;
  int shakeVibrato = 10;
  float shakeRandomness = 90;
  float shakeDuration = 0.5f;  // A pause of the same length follows.

  Color fadeInStartColor = kBlack;
  Color fadeInEndColor = kWhite;
  float fadeInDuration = 1;
  Ease fadeInEase = Ease::OutQuad;

  Vec2 targetPositionOffset{50, 50};
  Vec3 targetRotationOffset{0, 0, 30};
  float customMoveDuration = 1;
  Ease customMoveEase = Ease::InOutQuad;

 private:
  void RequestAutomaticPlay();
  void RequestPlay();

  void PlayPulseAnimation();
  void PlayRotateAnimation();
  void PlayBlinkAnimation();
  void PlayFloatAnimation();
  void PlayShakeAnimation();
  void PlayFadeInAnimation();
  void PlayFullRotationAnimation();
  void PlayCustomMoveAnimation();
  void PlayCustomAnimation();

  Tween BeginCycle();
  void SetupLooping(const Tween& sequence) const { sequence.SetLoops(loopCount, loopType); }
  void ResetToOriginal();

  RestPose mRest;
  ListenerId mClickListener{};
  bool isPlaying = false;
};

}  // namespace Quarrow
