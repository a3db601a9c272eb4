/*
 * Opens and closes a popup with one real-time sequence, made up of the effects that its type lists
 * in a table. Opening puts the object into its start state at once and then tweens towards the
 * open state; closing tweens back to the start values and may deactivate the object. Both need a
 * captured rest pose, and both replace the sequence that is running. The isClosing flag blocks a
 * second close and any opening during a close, until OnEnable clears it.
 */
#include "ui_effects/ui_popup_animator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

enum class Effect { Scale, Fade, Move, Rotate };

// The order shapes the opening: a scale waits for all before it, and what follows a scale starts as
// that settles.
const std::vector<Effect>& EffectsOf(UIPopupAnimator::PopupAnimationType type) {
  using enum Effect;
  // Rows are looked up by the enum's number, so their order must follow PopupAnimationType, and a
  // new type needs a row at the matching place. Being static, the table outlives the call, which
  // keeps the returned reference valid.
  static const std::vector<std::vector<Effect>> kByType{
      {Scale},       {Fade},       {Move},          {Rotate},
      {Scale, Fade}, {Move, Fade}, {Rotate, Scale}, {Scale, Fade, Move, Rotate}};
  return At(kByType, static_cast<int>(type));
}

bool Has(UIPopupAnimator::PopupAnimationType type, Effect effect) {
  return Holds(EffectsOf(type), effect);
}

}  // namespace

void UIPopupAnimator::Describe(Schema<UIPopupAnimator>& s) {
  using Self = UIPopupAnimator;
  s.Header("动画类型");
  s.Setting("animationType", &Self::animationType).Tooltip("弹窗动画类型");
  s.Header("缩放动画参数");
  s.Setting("startScale", &Self::startScale).Tooltip("弹窗初始缩放比例");
  s.Setting("overshootScale", &Self::overshootScale).Tooltip("弹窗过冲缩放比例");
  s.Setting("scaleDuration", &Self::scaleDuration).Tooltip("弹窗放大动画持续时间");
  s.Setting("returnDuration", &Self::returnDuration).Tooltip("弹窗回弹动画持续时间");
  s.Setting("scaleEase", &Self::scaleEase).Tooltip("弹窗动画缓动类型");
  s.Setting("returnEase", &Self::returnEase).Tooltip("弹窗回弹动画缓动类型");
  s.Header("淡入动画参数");
  s.Setting("startAlpha", &Self::startAlpha).Tooltip("弹窗初始透明度");
  s.Setting("fadeDuration", &Self::fadeDuration).Tooltip("弹窗淡入动画持续时间");
  s.Setting("fadeEase", &Self::fadeEase).Tooltip("弹窗淡入动画缓动类型");
  s.Header("位移动画参数");
  s.Setting("startOffset", &Self::startOffset).Tooltip("弹窗初始位置偏移");
  s.Setting("moveDuration", &Self::moveDuration).Tooltip("弹窗位移动画持续时间");
  s.Setting("moveEase", &Self::moveEase).Tooltip("弹窗位移动画缓动类型");
  s.Header("旋转动画参数");
  s.Setting("startRotation", &Self::startRotation).Tooltip("弹窗初始旋转角度");
  s.Setting("rotateDuration", &Self::rotateDuration).Tooltip("弹窗旋转动画持续时间");
  s.Setting("rotateEase", &Self::rotateEase).Tooltip("弹窗旋转动画缓动类型");
  s.Header("通用参数");
  s.Setting("playOnEnable", &Self::playOnEnable).Tooltip("是否在启用时自动播放动画");
  s.Setting("playCloseAnimation", &Self::playCloseAnimation).Tooltip("是否在关闭时播放关闭动画");
  s.Setting("closeDuration", &Self::closeDuration).Tooltip("关闭动画持续时间");
  s.Setting("disableAfterClose", &Self::disableAfterClose)
      .Tooltip("关闭动画完成后是否自动禁用游戏对象");

  s.Operation("PlayOpenAnimation", &Self::PlayOpenAnimation);
  s.Operation("PlayCloseAnimation", &Self::PlayCloseAnimation);
}

void UIPopupAnimator::OnCreate() {
  // The group is added only if the type chosen by now includes a fade. Otherwise the object may
  // have none, which is why later uses test for it.
  canvasGroup = Has(animationType, Effect::Fade) ? Owner().GetOrAdd<CanvasGroup>()
                                                 : Owner().Get<CanvasGroup>();
  mRest = RestPose::CaptureAfterLayout(Owner());
}

void UIPopupAnimator::OnEnable() {
  // Must come before the opening, which refuses to run while this is set.
  isClosing = false;
  if (playOnEnable) PlayOpenAnimation();
}

// Killing first keeps a running sequence from writing over the restored pose.
void UIPopupAnimator::OnDisable() {
  KillCurrentSequence();
  ResetToOriginal();
}

void UIPopupAnimator::PlayOpenAnimation() {
  if (isClosing || !mRest.IsCaptured()) return;
  BeginSequence();
  // The list's order sets the timing. For Scale then Fade, with a scaleDuration of 0.3 and a
  // returnDuration of 0.2, the fade joins the return step and starts at 0.3 seconds. Its start
  // alpha is still applied right away, so the popup does not show at full alpha while it waits.
  for (const Effect effect : EffectsOf(animationType)) {
    if (effect == Effect::Scale) SetupScaleAnimation();
    if (effect == Effect::Fade) SetupFadeAnimation();
    if (effect == Effect::Move) SetupMoveAnimation();
    if (effect == Effect::Rotate) SetupRotateAnimation();
  }
}

void UIPopupAnimator::PlayCloseAnimation() {
  // The exchange sets the flag and reports its old value in one step, so a repeated call leaves
  // here. If the pose is not captured, the exchange is never reached and the flag stays clear for
  // a later try.
  if (!mRest.IsCaptured() || std::exchange(isClosing, true)) return;
  if (!playCloseAnimation) return FinishClosing();

  BeginSequence();
  const Tween& close = currentSequence;
  // Closing ignores the order of the effects: each one joins at the start and lasts closeDuration,
  // so they all end together. No ease is set on these tweens.
  if (Has(animationType, Effect::Scale)) {
    close.Join(TweenScale(Owner(), mRest.originalScale * startScale, closeDuration));
  }
  if (Has(animationType, Effect::Fade) && canvasGroup) {
    close.Join(TweenAlpha(canvasGroup, startAlpha, closeDuration));
  }
  if (Has(animationType, Effect::Move) && mRest.rectTransform) {
    // The popup leaves the way it came: resting at (0, 0) with a start offset of (0, -200), it
    // goes back to (0, -200).
    const Vec2 away = mRest.originalPosition + startOffset;
    close.Join(TweenAnchoredPosition(mRest.rectTransform, away, closeDuration));
  }
  if (Has(animationType, Effect::Rotate)) {
    close.Join(TweenRotation(Owner(), {0, 0, startRotation}, closeDuration));
  }
  close.OnComplete([this] { FinishClosing(); });
}

void UIPopupAnimator::BeginSequence() {
  KillCurrentSequence();
  currentSequence = Sequence(this).InRealTime();
}

// The factors apply to the rest scale. With a rest scale of 2, a startScale of 0.5 and an
// overshootScale of 1.1, it jumps to 1, grows to 2.2 and settles at 2. Append, unlike the Join of
// the other effects, puts these steps one after the other.
void UIPopupAnimator::SetupScaleAnimation() {
  const Vec3 rest = mRest.originalScale;
  Owner().SetLocalScale(rest * startScale);
  currentSequence
      .Append(TweenScale(Owner(), rest * overshootScale, scaleDuration).SetEase(scaleEase))
      .Append(TweenScale(Owner(), rest, returnDuration).SetEase(returnEase));
}

void UIPopupAnimator::SetupFadeAnimation() {
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(startAlpha);
  // The fade ends at full alpha, not at a captured value, and ResetToOriginal sets the same.
  currentSequence.Join(TweenAlpha(canvasGroup, 1, fadeDuration).SetEase(fadeEase));
}

void UIPopupAnimator::SetupMoveAnimation() {
  const Ref<RectTransform> rect = mRest.rectTransform;
  if (!rect) return;
  rect->SetAnchoredPosition(mRest.originalPosition + startOffset);
  currentSequence.Join(
      TweenAnchoredPosition(rect, mRest.originalPosition, moveDuration).SetEase(moveEase));
}

void UIPopupAnimator::SetupRotateAnimation() {
  Owner().SetRotation(FromEuler({0, 0, startRotation}));
  currentSequence.Join(TweenRotation(Owner(), Vec3(0), rotateDuration).SetEase(rotateEase));
}

// With disableAfterClose off, the object stays active in its closed pose.
void UIPopupAnimator::FinishClosing() {
  if (disableAfterClose) Owner().SetActive(false);
}

void UIPopupAnimator::ResetToOriginal() {
  mRest.Restore();
  mRest.RestoreRotation();
  // The rest pose was captured without a graphic, so the group's alpha is put back here.
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

}  // namespace Quarrow
