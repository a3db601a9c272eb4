/*
 * Builds looping tweens around a rest pose taken in OnCreate and lets them run until they are
 * stopped. Enabling, the first frame and a click on the trigger button all lead through
 * RequestPlay, with its optional delay, to PlayAnimation, which picks the effect. Most effects
 * fill a sequence from BeginCycle, while the full spin is a single tween with loops of its own.
 * The tweens all carry this component's id, so StopAnimation can end them together without keeping
 * a handle to any.
 */
#include "ui_effects/ui_decoration_animator.h"

#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void UIDecorationAnimator::Describe(Schema<UIDecorationAnimator>& s) {
  using Self = UIDecorationAnimator;
  s.Header("动画类型");
  s.Setting("animationType", &Self::animationType).Tooltip("装饰动画类型");
  s.Header("通用参数");
  s.Setting("playOnStart", &Self::playOnStart).Tooltip("动画是否自动播放");
  s.Setting("delayTime", &Self::delayTime).Tooltip("延迟播放时间(秒)");
  s.Setting("triggerButton", &Self::triggerButton).Tooltip("触发播放的按钮");
  // These two settings do not reach FullRotation, which takes its count from fullRotationLoops and
  // sets no loop type.
  s.Setting("loopType", &Self::loopType).Tooltip("动画循环类型");
  s.Setting("loopCount", &Self::loopCount).Tooltip("动画循环次数 (-1表示无限循环)");
  s.Header("脉冲动画参数");
  s.Setting("minScale", &Self::minScale).Tooltip("最小缩放比例");
  s.Setting("maxScale", &Self::maxScale).Tooltip("最大缩放比例");
  s.Setting("pulseDuration", &Self::pulseDuration).Tooltip("脉冲动画持续时间");
  s.Setting("pulseEase", &Self::pulseEase).Tooltip("脉冲动画缓动类型");
  s.Header("旋转动画参数");
  s.Setting("rotationAngle", &Self::rotationAngle).Tooltip("旋转角度范围");
  s.Setting("rotationDuration", &Self::rotationDuration).Tooltip("旋转动画持续时间");
  s.Setting("rotationEase", &Self::rotationEase).Tooltip("旋转动画缓动类型");
  s.Header("完整旋转动画参数");
  s.Setting("fullRotationDirection", &Self::fullRotationDirection)
      .Tooltip("旋转方向 (正值为顺时针，负值为逆时针)");
  s.Setting("fullRotationLoops", &Self::fullRotationLoops).Tooltip("旋转圈数 (-1表示无限旋转)");
  s.Setting("fullRotationDuration", &Self::fullRotationDuration).Tooltip("单圈旋转持续时间(秒)");
  s.Setting("fullRotationEase", &Self::fullRotationEase).Tooltip("完整旋转动画缓动类型");
  s.Header("闪烁动画参数");
  // Both alphas are factors on the graphic's own alpha, not final values.
  s.Setting("minAlpha", &Self::minAlpha).Tooltip("最小透明度");
  s.Setting("maxAlpha", &Self::maxAlpha).Tooltip("最大透明度");
  s.Setting("blinkDuration", &Self::blinkDuration).Tooltip("闪烁动画持续时间");
  s.Setting("blinkEase", &Self::blinkEase).Tooltip("闪烁动画缓动类型");
  s.Header("浮动动画参数");
  s.Setting("floatHeight", &Self::floatHeight).Tooltip("浮动高度");
  s.Setting("floatDuration", &Self::floatDuration).Tooltip("浮动动画持续时间");
  s.Setting("floatEase", &Self::floatEase).Tooltip("浮动动画缓动类型");
  s.Header("抖动动画参数");
  s.Setting("shakeStrength", &Self::shakeStrength).Tooltip("抖动强度");
  s.Setting("shakeVibrato", &Self::shakeVibrato).Tooltip("抖动振动次数");
  s.Setting("shakeRandomness", &Self::shakeRandomness).Tooltip("抖动随机性");
  s.Setting("shakeDuration", &Self::shakeDuration).Tooltip("抖动动画持续时间");
  s.Header("淡入动画参数");
  s.Setting("fadeInStartColor", &Self::fadeInStartColor).Tooltip("淡入起始颜色");
  s.Setting("fadeInEndColor", &Self::fadeInEndColor).Tooltip("淡入结束颜色");
  s.Setting("fadeInDuration", &Self::fadeInDuration).Tooltip("淡入动画持续时间");
  s.Setting("fadeInEase", &Self::fadeInEase).Tooltip("淡入动画缓动类型");
  s.Header("自定义位移动画参数");
  s.Setting("targetPositionOffset", &Self::targetPositionOffset).Tooltip("目标位置偏移量");
  s.Setting("targetRotationOffset", &Self::targetRotationOffset).Tooltip("目标旋转角度");
  s.Setting("customMoveDuration", &Self::customMoveDuration).Tooltip("位移动画持续时间");
  s.Setting("customMoveEase", &Self::customMoveEase).Tooltip("位移动画缓动类型");

  s.Operation("PlayAnimation", &Self::PlayAnimation);
  s.Operation("StopAnimation", &Self::StopAnimation);
}

// The listener id is kept because OnDestroy needs it to take the listener off again.
void UIDecorationAnimator::OnCreate() {
  mRest = RestPose::CaptureAfterLayout(Owner(), Owner().Get<Graphic>());
  if (triggerButton) {
    mClickListener = triggerButton->onClick.AddListener(this, &UIDecorationAnimator::RequestPlay);
  }
}

// Stop before resetting: a live tween would move the object away from the restored pose.
void UIDecorationAnimator::OnDisable() {
  StopAnimation();
  ResetToOriginal();
}

void UIDecorationAnimator::OnDestroy() {
  if (triggerButton) triggerButton->onClick.RemoveListener(mClickListener);
}

// Reached from both OnEnable and OnFirstFrame. PlayAnimation drops a request made before the rest
// pose is captured, so the second call gives another chance; if the first one did start the
// animation, the second is ignored.
void UIDecorationAnimator::RequestAutomaticPlay() {
  if (playOnStart) RequestPlay();
}

void UIDecorationAnimator::RequestPlay() {
  if (delayTime > 0) {
    // PlayAnimation checks its conditions when the delay ends, not when it is requested, so of two
    // waiting calls the later one does nothing while the first is playing.
    DelayedCall(this, delayTime, [this] { PlayAnimation(); });
  } else {
    PlayAnimation();
  }
}

void UIDecorationAnimator::PlayAnimation() {
  if (isPlaying || !mRest.IsCaptured()) return;
  // This also clears isPlaying, so it has to come before the flag is set.
  StopAnimation();
  isPlaying = true;

  using Type = DecorationAnimationType;
  switch (animationType) {
    case Type::Pulse:
      return PlayPulseAnimation();
    case Type::Rotate:
      return PlayRotateAnimation();
    case Type::Blink:
      return PlayBlinkAnimation();
    case Type::Float:
      return PlayFloatAnimation();
    case Type::Shake:
      return PlayShakeAnimation();
    case Type::FadeIn:
      return PlayFadeInAnimation();
    case Type::FullRotation:
      return PlayFullRotationAnimation();
    case Type::CustomMove:
      return PlayCustomMoveAnimation();
    // A combined type starts one sequence per effect, and these run side by side. That works
    // because the paired effects change different properties: scale, rotation, colour or height.
    case Type::PulseAndRotate:
      PlayPulseAnimation();
      return PlayRotateAnimation();
    case Type::PulseAndBlink:
      PlayPulseAnimation();
      return PlayBlinkAnimation();
    case Type::RotateAndFloat:
      PlayRotateAnimation();
      return PlayFloatAnimation();
    case Type::Custom:
      return PlayCustomAnimation();
  }
}

void UIDecorationAnimator::StopAnimation() {
  KillTweensWithId(Id());
  isPlaying = false;
}

// Gives the caller an empty sequence to append its steps to. The shared id is what lets
// StopAnimation find it, and real time must be asked for here.
Tween UIDecorationAnimator::BeginCycle() {
  Tween sequence = Sequence(this).InRealTime().SetId(Id());
  SetupLooping(sequence);
  return sequence;
}

// With the default settings and a rest scale of 1, the first pass goes to 1.1 and then to 0.9,
// each in 0.25 seconds. Yoyo then plays the pass backwards, so the motion has no jump.
void UIDecorationAnimator::PlayPulseAnimation() {
  const auto to = [this](float factor) {
    return TweenScale(Owner(), mRest.originalScale * factor, pulseDuration / 2).SetEase(pulseEase);
  };
  BeginCycle().Append(to(maxScale)).Append(to(minScale));
}

void UIDecorationAnimator::PlayRotateAnimation() {
  const auto to = [this](float angle, float seconds) {
    return TweenRotation(Owner(), {0, 0, angle}, seconds).SetEase(rotationEase);
  };
  // The middle step covers twice the angle in twice the time, which keeps the average speed even:
  // 10 degrees in 0.5 seconds, 20 back in 1, then 10 in 0.5, or 2 seconds a cycle.
  BeginCycle()
      .Append(to(rotationAngle, rotationDuration / 2))
      .Append(to(-rotationAngle, rotationDuration))
      .Append(to(0, rotationDuration / 2));
}

void UIDecorationAnimator::PlayBlinkAnimation() {
  if (!mRest.graphic) return;
  const auto to = [this](float factor) {
    // Scaling the original alpha keeps a translucent graphic translucent: an alpha of 0.8 with a
    // factor of 0.5 dims to 0.4. The other colour channels stay as captured.
    const Color end = mRest.originalColor.WithAlpha(mRest.originalColor.a * factor);
    return TweenColor(mRest.graphic, end, blinkDuration / 2).SetEase(blinkEase);
  };
  BeginCycle().Append(to(minAlpha)).Append(to(maxAlpha));
}

// Tweens only the vertical part, measured from the rest position, so a height of 0 is the way
// home.
void UIDecorationAnimator::PlayFloatAnimation() {
  if (!mRest.rectTransform) return;
  const auto to = [this](float height) {
    return TweenAnchoredY(mRest.rectTransform, mRest.originalPosition.y + height, floatDuration / 2)
        .SetEase(floatEase);
  };
  BeginCycle().Append(to(floatHeight)).Append(to(0));
}

void UIDecorationAnimator::PlayShakeAnimation() {
  if (!mRest.rectTransform) return;
  const Shake shake{shakeStrength, shakeVibrato, shakeRandomness};
  BeginCycle()
      .Append(TweenAnchoredShake(mRest.rectTransform, shake, shakeDuration))
      .AppendPause(shakeDuration);
}

void UIDecorationAnimator::PlayFadeInAnimation() {
  if (!mRest.graphic) return;
  // Set at once, so that the tween has the start colour to leave from. Both fade colours are
  // absolute and ignore the graphic's original colour.
  mRest.graphic->SetColor(fadeInStartColor);
  BeginCycle().Append(
      TweenColor(mRest.graphic, fadeInEndColor, fadeInDuration).SetEase(fadeInEase));
}

void UIDecorationAnimator::PlayFullRotationAnimation() {
  // A finite spin is one long tween, so the ease stretches over all its turns: 3 loops at 1.5
  // seconds make 1080 degrees in 4.5 seconds. The direction is a multiplier, so its size counts as
  // well as its sign. Without BeginCycle, the spin has to set real time and the id itself.
  const auto spin = [this](float turns) {
    return TweenSpin(Owner(), fullRotationDirection * kFullTurn * turns,
                     turns * fullRotationDuration)
        .SetEase(fullRotationEase)
        .InRealTime()
        .SetId(Id());
  };

  // A spin stopped halfway leaves the object tilted, so each new one begins by returning to the
  // rest rotation.
  mRest.RestoreRotation();
  if (fullRotationLoops == kEndless) {
    // Here the ease applies to each turn separately, since one turn is the unit that repeats.
    spin(1).SetLoops(kEndless);
  } else if (fullRotationLoops > 0) {
    // Clearing the flag lets PlayAnimation start the spin again.
    spin(fullRotationLoops).OnComplete([this] {
      mRest.RestoreRotation();
      isPlaying = false;
    });
  }
}

void UIDecorationAnimator::PlayCustomMoveAnimation() {
  if (!mRest.rectTransform) return;
  const Tween cycle = BeginCycle();
  // Adds one leg, with the turn joined to the move so both run together. Each leg takes half the
  // duration. From a rest position of (100, 20), a shift of (50, 50) leads to (150, 70), and the
  // second leg, with zero shift and turn, leads back.
  const auto goTo = [&](Vec2 shift, Vec3 turn) {
    const float seconds = customMoveDuration / 2;
    const Vec2 position = mRest.originalPosition + shift;
    const Vec3 angles = ToEuler(mRest.originalRotation) + turn;
    cycle
        .Append(
            TweenAnchoredPosition(mRest.rectTransform, position, seconds).SetEase(customMoveEase))
        .Join(TweenRotation(Owner(), angles, seconds).SetEase(customMoveEase));
  };
  goTo(targetPositionOffset, targetRotationOffset);
  goTo(Vec2(0), Vec3(0));
}

// The three cycles differ in length, by default 0.5, 2 and 1.5 seconds, so they drift against each
// other and the combined motion looks less regular.
void UIDecorationAnimator::PlayCustomAnimation() {
  PlayPulseAnimation();
  PlayRotateAnimation();
  PlayFloatAnimation();
}

// Rotation is restored by a separate call, needed here because several effects turn the object.
void UIDecorationAnimator::ResetToOriginal() {
  mRest.Restore();
  mRest.RestoreRotation();
}

}  // namespace Quarrow
