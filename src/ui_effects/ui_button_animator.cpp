/*
 * Plays a button's reactions by tweening its scale, its colour and its anchored position, each in
 * a tween slot of its own. Pointer events come in through the header's handlers: a press or
 * release goes to PlayPress, which starts the effects the chosen type includes, while hovering
 * only tints. Each target is worked out from the rest pose taken in OnCreate, not from the current
 * state, so quick repeated presses cannot add up to a drift.
 */
#include "ui_effects/ui_button_animator.h"

#include "engine/core/lists.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

using Type = UIButtonAnimator::ButtonAnimationType;

// Written as an exclusion, so a type added to the enum scales unless it is named here, whereas
// Tints and Sinks must list it.
bool Scales(Type type) { return type != Type::Color && type != Type::Offset; }

bool Tints(Type type) { return IsAmong(type, {Type::Color, Type::ScaleAndColor, Type::All}); }

bool Sinks(Type type) { return IsAmong(type, {Type::Offset, Type::ScaleAndOffset, Type::All}); }

}  // namespace

void UIButtonAnimator::Describe(Schema<UIButtonAnimator>& s) {
  using Self = UIButtonAnimator;
  s.Header("动画类型");
  s.Setting("animationType", &Self::animationType).Tooltip("按钮动画类型");
  s.Header("缩放动画参数");
  s.Setting("pressScale", &Self::pressScale).Tooltip("按钮按下时的缩放比例");
  s.Setting("pressDuration", &Self::pressDuration).Tooltip("按钮按下动画持续时间");
  s.Setting("releaseDuration", &Self::releaseDuration).Tooltip("按钮释放动画持续时间");
  // The two eases also shape the offset animation; the colour tween sets no ease.
  s.Setting("pressEase", &Self::pressEase).Tooltip("按钮按下动画缓动类型");
  s.Setting("releaseEase", &Self::releaseEase).Tooltip("按钮释放动画缓动类型");
  s.Header("颜色动画参数");
  s.Setting("pressColor", &Self::pressColor).Tooltip("按钮按下时的颜色");
  s.Setting("hoverColor", &Self::hoverColor).Tooltip("按钮悬停时的颜色");
  s.Setting("colorChangeDuration", &Self::colorChangeDuration).Tooltip("按钮颜色变化持续时间");
  s.Header("位移动画参数");
  s.Setting("pressOffset", &Self::pressOffset).Tooltip("按钮按下时的位移");
  s.Setting("offsetDuration", &Self::offsetDuration).Tooltip("按钮位移动画持续时间");
}

void UIButtonAnimator::OnCreate() {
  mRest = RestPose::CaptureAfterLayout(Owner(), Owner().Get<Image>());
}

// The tweens must die first, or one still running would write over the restored pose.
void UIButtonAnimator::OnDisable() {
  KillAllTweens();
  ResetToOriginal();
}

void UIButtonAnimator::PlayPress(bool isDown) {
  if (Scales(animationType)) PlayScaleAnimation(isDown);
  if (Tints(animationType)) PlayColorAnimation(isDown);
  if (Sinks(animationType)) PlayOffsetAnimation(isDown);
}

// Killing the old tween lets the new one take over from wherever the scale is now. With a rest
// scale of 2 and a pressScale of 0.9, pressing heads for 1.8 and releasing for 2.
void UIButtonAnimator::PlayScaleAnimation(bool isDown) {
  currentTween.Kill();
  const Vec3 end = mRest.originalScale * (isDown ? pressScale : 1);
  currentTween = TweenScale(Owner(), end, isDown ? pressDuration : releaseDuration)
                     .SetEase(isDown ? pressEase : releaseEase);
}

void UIButtonAnimator::PlayColorAnimation(bool isDown) {
  TintTo(isDown ? pressColor : mRest.originalColor);
}

// A rest position of (100, 40) and an offset of (0, -5) give (100, 35) while pressed. Both
// directions take offsetDuration, unlike the scale, which has a time for each.
void UIButtonAnimator::PlayOffsetAnimation(bool isDown) {
  if (!mRest.rectTransform) return;
  currentPositionTween.Kill();
  const Vec2 end = mRest.originalPosition + (isDown ? pressOffset : Vec2(0));
  currentPositionTween = TweenAnchoredPosition(mRest.rectTransform, end, offsetDuration)
                             .SetEase(isDown ? pressEase : releaseEase);
}

void UIButtonAnimator::PlayHoverAnimation(bool isHover) {
  if (Tints(animationType)) TintTo(isHover ? hoverColor : mRest.originalColor);
}

// Pressing and hovering share one tween: the latest event wins.
void UIButtonAnimator::TintTo(Color color) {
  if (!mRest.graphic) return;
  currentColorTween.Kill();
  currentColorTween = TweenColor(mRest.graphic, color, colorChangeDuration);
}

void UIButtonAnimator::KillAllTweens() {
  currentTween.Kill();
  currentColorTween.Kill();
  currentPositionTween.Kill();
}

}  // namespace Quarrow
