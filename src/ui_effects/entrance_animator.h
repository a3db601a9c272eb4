// What the two animators that bring things on screen share: an entrance made of a slide, a fade and
// a growth, in game time. The fade and the growth start as the slide settles.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Quarrow {

class EntranceAnimator : public Component {
 public:
  enum class AnimationType {
    SlideIn,
    FadeIn,
    ScaleIn,
    SlideAndFade,
    SlideAndScale,
    FadeAndScale,
    All,
  };

  enum class SlideDirection {
    FromLeft,
    FromRight,
    FromTop,
    FromBottom,
    FromTopLeft,
    FromTopRight,
    FromBottomLeft,
    FromBottomRight,
  };

  // The operations, and the two settings that come first.
  static void Describe(Schema<EntranceAnimator>& s);

  virtual void PlayAnimation() = 0;  // Ignored while playing.
  virtual void StopAnimation() = 0;  // Leaves things where they are.
  bool IsPlaying() const { return isPlaying; }

  void SetAnimationType(AnimationType type) { animationType = type; }
  void SetSlideDirection(SlideDirection direction) { slideDirection = direction; }
  void SetFadeParameters(float start, float target);  // Clamped.
  void SetScaleParameters(Vec3 start, Vec3 target);

  bool playOnEnable = true;
  bool playOnStart = false;
  bool enableDebugLogs = false;
  AnimationType animationType = AnimationType::SlideIn;
  SlideDirection slideDirection = SlideDirection::FromBottom;
  float bounceDuration = 0.3f;
  float startAlpha = 0;
  float targetAlpha = 1;
  Vec3 startScale{0};
  Vec3 targetScale{1};
  float initialDelay = 0;

 protected:
  template <class T>
  static void DescribeFade(Schema<T>& s) {
    s.Header("淡入效果参数");
    s.Setting("startAlpha", &T::startAlpha).Tooltip("初始透明度").Range(0, 1);
    s.Setting("targetAlpha", &T::targetAlpha).Tooltip("目标透明度").Range(0, 1);
  }

  template <class T>
  static void DescribeScale(Schema<T>& s) {
    s.Header("缩放效果参数");
    s.Setting("startScale", &T::startScale).Tooltip("初始缩放");
    s.Setting("targetScale", &T::targetScale).Tooltip("目标缩放");
  }

  bool Slides() const;
  bool Fades() const;
  bool Scales() const;

  // `rest`, moved out to the sides of `outside` that the slide comes from.
  Vec2 SlideStart(Vec2 rest, const Rect& outside) const;

  // The point that lies `distance` past `rest` on the way from `start`.
  static Vec2 Overshoot(Vec2 start, Vec2 rest, float distance);

  static void AddTo(const Tween& sequence, const Tween& tween, bool joinInstead);

  bool isPlaying = false;
};

}  // namespace Quarrow
