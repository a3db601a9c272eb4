/*
 * Builds the element's entrance as one tween sequence from its rest pose and the configured start
 * and target values, with an optional wait in front. OnCreate has to run first, because the rest
 * pose that it captures is what the start, overshoot and end positions are computed from. OnEnable
 * and OnFirstFrame lead either straight to PlayAnimation or to PlayAnimationDelayed, which hides
 * the element and ends in PlayAnimation after the wait. `isPlaying` covers both the wait and the
 * sequence, and turns away a second start. Listed children get sequences of their own, timed to
 * follow the main movement.
 */
#include "ui_effects/ui_slide_in_animator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/lists.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

using ChildType = UISlideInAnimator::ChildAnimationType;

// Caps an overshoot that is computed from the distance. A fixed bounce distance is not capped.
constexpr float kLongestOvershoot = 50;
constexpr float kLeastBounceScale = 0.01f;
constexpr float kElasticPeriod = 0.3f;
// Compared with a squared length, so a scale vector shorter than 0.00001 counts as zero.
constexpr float kLargestZeroSquared = 1e-10f;

bool Grows(ChildType type) { return type == ChildType::ScaleUp || type == ChildType::PopUp; }

// Where a child comes from, as seen from its place.
std::optional<Vec2> StartOffset(ChildType type) {
  if (type == ChildType::SlideFromBottom) return Vec2(0, -100);
  if (type == ChildType::SlideFromRight) return Vec2(100, 0);
  if (type == ChildType::PopUp) return Vec2(0, -30);
  // None, FadeIn and ScaleUp leave a child at its place, which the callers see from the empty
  // result.
  return {};
}

// Pixels a canvas unit, as the canvas is really drawn: a scaler that fits the canvas to the window
// has a scale of its own, which its `scaleFactor` setting does not tell.
float ScaleFactorAround(const Object& element) {
  const Ref<Canvas> canvas = element.GetInParents<Canvas>();
  // Without a canvas around the element, one pixel counts as one unit.
  return canvas ? canvas->PixelsPerUnit() : 1;
}

}  // namespace

void UISlideInAnimator::Describe(Schema<UISlideInAnimator>& s) {
  using Self = UISlideInAnimator;
  s.Include<EntranceAnimator>();
  s.Setting("useDelayedPlay", &Self::useDelayedPlay).Tooltip("是否使用延迟播放");
  s.Setting("delayedPlayTime", &Self::delayedPlayTime).Tooltip("延迟播放时间（秒）");
  s.Setting("enableDebugLogs", &Self::enableDebugLogs).Tooltip("是否启用调试日志");
  s.Header("动画类型");
  s.Setting("animationType", &Self::animationType).Tooltip("动画类型");
  s.Header("滑入方向");
  s.Setting("slideDirection", &Self::slideDirection).Tooltip("滑入方向");
  s.Header("自定义起始位置");
  s.Setting("useCustomStartPosition", &Self::useCustomStartPosition)
      .Tooltip("是否使用自定义起始位置（而非根据方向自动计算）");
  s.Setting("customStartPosition", &Self::customStartPosition).Tooltip("自定义起始位置");
  s.Header("动画参数");
  s.Setting("mainDuration", &Self::mainDuration).Tooltip("滑入/淡入/缩放动画持续时间");
  s.Setting("bounceDuration", &Self::bounceDuration).Tooltip("回弹动画持续时间");
  // The range ends at 0.5 here, while SetBounceAmount accepts values up to 1.
  s.Setting("bounceAmount", &Self::bounceAmount)
      .Tooltip("回弹幅度（相对于移动距离的百分比）")
      .Range(0, 0.5f);
  s.Setting("bounceScaleFactor", &Self::bounceScaleFactor)
      .Tooltip("回弹幅度缩放因子（用于微调回弹效果）")
      .Range(kLeastBounceScale, 1);
  s.Setting("useFixedBounceDistance", &Self::useFixedBounceDistance)
      .Tooltip("是否使用固定回弹距离而非百分比");
  s.Setting("fixedBounceDistance", &Self::fixedBounceDistance).Tooltip("固定回弹距离（像素）");
  s.Setting("mainEase", &Self::mainEase).Tooltip("主动画缓动类型");
  s.Setting("bounceEase", &Self::bounceEase).Tooltip("回弹动画缓动类型");
  s.Setting("bounceElasticity", &Self::bounceElasticity)
      .Tooltip("回弹动画弹性强度（仅当使用OutElastic缓动时有效）")
      .Range(0, 1);
  DescribeFade(s);
  DescribeScale(s);
  s.Setting("scaleEase", &Self::scaleEase).Tooltip("缩放动画缓动类型");
  s.Header("延迟设置");
  s.Setting("initialDelay", &Self::initialDelay).Tooltip("初始延迟时间");
  s.Setting("childrenDelay", &Self::childrenDelay).Tooltip("子元素动画延迟");
  s.Header("子元素动画");
  s.Setting("animateChildren", &Self::animateChildren).Tooltip("是否为子元素添加级联动画效果");
  s.Setting("childElements", &Self::childElements).Tooltip("要动画的子元素");
  s.Setting("childAnimationType", &Self::childAnimationType).Tooltip("子元素动画类型");
  s.Setting("childAnimationDuration", &Self::childAnimationDuration).Tooltip("子元素动画持续时间");
  s.Header("事件回调");
  s.Setting("triggerEventOnComplete", &Self::triggerEventOnComplete)
      .Tooltip("动画完成时是否触发事件");
  s.Setting("eventReceiver", &Self::eventReceiver).Tooltip("动画完成时调用的游戏对象");
  s.Setting("methodName", &Self::methodName).Tooltip("动画完成时调用的方法名");
  s.Setting("fadeWithSlide", &Self::fadeWithSlide);
  s.Setting("scaleWithSlide", &Self::scaleWithSlide);

  s.Operation("PlayAnimationDelayed", &Self::PlayAnimationDelayed);
  s.Operation("ResetPosition", &Self::ResetPosition);
  s.Operation("CompleteAnimation", &Self::CompleteAnimation);
  s.Operation("SetChildAnimationType", &Self::SetChildAnimationType);
  s.Operation("SetCustomStartPosition", &Self::SetCustomStartPosition);
  s.Operation("SetBounceAmount", &Self::SetBounceAmount);
  s.Operation("SetBounceScaleFactor", &Self::SetBounceScaleFactor);
  s.Operation("SetBounceElasticity", &Self::SetBounceElasticity);
  s.Operation("SetBounceParameters", &Self::SetBounceParameters);
  s.Operation("SetDuration", &Self::SetDuration);
  s.Operation("SetDelay", &Self::SetDelay);
  s.Operation("SetDelayedPlay", &Self::SetDelayedPlay);
  s.Operation("SetCompleteEvent", &Self::SetCompleteEvent);
  s.Operation("AddChildElement", &Self::AddChildElement);
  s.Operation("ClearChildElements", &Self::ClearChildElements);
  // Two methods share this name, so Overload picks each by its parameter type. A plain member
  // pointer would be ambiguous.
  s.Operation("SetFixedBounceDistance", Overload<float>(&Self::SetFixedBounceDistance));
  s.Operation("SetFixedBounceDistance", Overload<bool>(&Self::SetFixedBounceDistance));
}

void UISlideInAnimator::OnCreate() {
  const bool needsGroup = Fades() || childAnimationType == ChildType::FadeIn || animateChildren;
  canvasGroup = needsGroup ? Owner().GetOrAdd<CanvasGroup>() : Owner().Get<CanvasGroup>();
  mRest = RestPose::CaptureAfterLayout(Owner());
  // A target scale of about zero stands for the scale that the element was found with.
  if (glm::dot(targetScale, targetScale) < kLargestZeroSquared) targetScale = mRest.originalScale;
  const float canvasScaleFactor = ScaleFactorAround(Owner());
  // Turns window pixels into the units that positions are given in: 1920 pixels at 2 pixels a unit
  // make 960 units.
  screenSize = World::Current().screen.size / canvasScaleFactor;
  // Hidden this early so that the element does not show at its rest position before a delayed
  // entrance.
  if (useDelayedPlay) HideUIElement();
}

void UISlideInAnimator::OnEnable() {
  if (useDelayedPlay) HideUIElement();
  if (playOnEnable) PlayAsConfigured();
}

void UISlideInAnimator::OnFirstFrame() {
  // With a delay in use, this is left out only when playOnEnable is set and playOnStart is not,
  // since OnEnable has then hidden the element and asked for the entrance itself.
  if (useDelayedPlay && (playOnStart || !playOnEnable)) HideUIElement();
  if (playOnStart) PlayAsConfigured();
}

void UISlideInAnimator::OnDisable() {
  StopAnimation();
  Debug().Info("对象被禁用，停止所有动画");
}

void UISlideInAnimator::PlayAsConfigured() {
  if (useDelayedPlay) {
    PlayAnimationDelayed(delayedPlayTime);
  } else {
    PlayAnimation();
  }
}

void UISlideInAnimator::PlayAnimation() {
  if (!mRest.IsCaptured()) return;
  if (isPlaying) return Debug().Warning("动画已在播放中，忽略此次调用");
  StopAnimation();
  Debug().Info("开始播放动画");

  // The tweens below are given only their end values, so the start state has to be in place before
  // they run. It is also what shows during initialDelay.
  TakeStartState(startAlpha, startScale);
  currentSequence = Sequence(this).OnComplete([this] { AnnounceCompletion(); });
  if (initialDelay > 0) currentSequence.AppendPause(initialDelay);
  if (Slides()) AddSlide();
  const bool fades = Fades() && canvasGroup;
  if (fades) {
    const Tween fade = TweenAlpha(canvasGroup, targetAlpha, mainDuration).SetEase(mainEase);
    // The last argument tells whether another effect is in the sequence already: the slide here,
    // the slide or the fade for the scale below.
    AddTo(currentSequence, fade, Slides());
  }
  if (Scales()) {
    const Tween grow = TweenScale(Owner(), targetScale, mainDuration).SetEase(scaleEase);
    AddTo(currentSequence, grow, Slides() || fades);
  }
  PlayChildren();
  isPlaying = true;
}

// Runs past the rest position to the overshoot point, then swings back to it. A slide thus takes
// mainDuration plus bounceDuration, while the fade and the scale take mainDuration alone.
void UISlideInAnimator::AddSlide() {
  const Ref<RectTransform> rect = mRest.rectTransform;
  const Vec2 overshoot = CalculateBouncePosition(CalculateStartPosition());
  // Maps the setting from 0..1 to 0.5..1, so the default of 0.5 becomes 0.75.
  const Elasticity swing{bounceElasticity * 0.5f + 0.5f, kElasticPeriod};
  currentSequence.Append(TweenAnchoredPosition(rect, overshoot, mainDuration).SetEase(mainEase))
      .Append(TweenAnchoredPosition(rect, mRest.originalPosition, bounceDuration)
                  .SetEase(bounceEase, swing));
}

// The child sequences stay outside currentSequence, so the completion message does not wait for
// them.
void UISlideInAnimator::PlayChildren() {
  const float seconds = childAnimationDuration;
  int turn = 0;
  // Children whose turn is still to come must already be in their start state, and FadeIn needs
  // the CanvasGroup that this call adds.
  HideChildren();
  for (const RestPose& child : ChildrenToAnimate()) {
    // With no initialDelay and the defaults of 0.5 and 0.1, children start after 0.5, 0.6 and 0.7
    // seconds. The bounce is not counted, so the first can begin while the element is still
    // springing back.
    const Tween entrance =
        Sequence(child.object).SetDelay(initialDelay + mainDuration + turn++ * childrenDelay);
    if (childAnimationType == ChildType::FadeIn) {
      entrance.Join(TweenAlpha(child.object->Get<CanvasGroup>(), 1, seconds));
    }
    // PopUp passes this test and the next one, so such a child grows and rises at the same time.
    if (Grows(childAnimationType)) {
      entrance.Join(TweenScale(child.object, child.originalScale, seconds).SetEase(Ease::OutBack));
    }
    if (StartOffset(childAnimationType)) {
      entrance.Join(TweenAnchoredPosition(child.rectTransform, child.originalPosition, seconds));
    }
  }
}

void UISlideInAnimator::AnnounceCompletion() {
  Debug().Info("动画播放完成");
  // Cleared before the message goes out, so that the receiver can start the animation again from
  // its handler.
  isPlaying = false;
  if (triggerEventOnComplete && eventReceiver && !methodName.empty()) {
    eventReceiver->SendMessage(methodName, Owner());
  }
}

void UISlideInAnimator::PlayAnimationDelayed(float delayTime) {
  if (!mRest.IsCaptured()) return;
  if (isPlaying) return Debug().Warning("动画已在播放中，忽略延迟播放请求");
  StopAnimation();
  HideUIElement();
  Debug().Info("请求延迟播放，延迟时间: {0}秒", delayTime);
  StartRoutine(PlayAnimationAfterDelay(delayTime));
}

Routine UISlideInAnimator::PlayAnimationAfterDelay(float delayTime) {
  isPlaying = true;
  Debug().Info("开始延迟播放，延迟时间: {0}秒", delayTime);
  co_await Seconds(delayTime);

  if (!Owner().IsActive()) co_return Debug().Warning("延迟期间对象被销毁或禁用，取消动画");
  Debug().Info("延迟结束，准备播放动画");
  // PlayAnimation leaves the fade out when there is no group, so one is added here in case
  // `animationType` was changed to a fading one during the wait.
  AddCanvasGroupIfFading();
  // PlayAnimation refuses to start while this is set. That call comes last because it stops all
  // routines through StopAnimation, and this is one of them.
  isPlaying = false;
  PlayAnimation();
}

void UISlideInAnimator::StopAnimation() {
  // A pending delayed play is a routine and a running entrance is a sequence, so both have to be
  // stopped.
  StopAllRoutines();
  if (currentSequence.IsActive()) {
    currentSequence.Kill();
    Debug().Info("停止当前动画");
  }
  isPlaying = false;
}

void UISlideInAnimator::ResetPosition() {
  StopAnimation();
  if (mRest.IsCaptured()) TakeStartState(startAlpha, startScale);
}

void UISlideInAnimator::CompleteAnimation() {
  if (!mRest.IsCaptured()) return;
  currentSequence.Kill(Finish::Complete);
  // The end values are also set directly, so that they hold when no sequence was running and for
  // properties that the animation type does not move.
  mRest.rectTransform->SetAnchoredPosition(mRest.originalPosition);
  if (canvasGroup) canvasGroup->SetAlpha(targetAlpha);
  Owner().SetLocalScale(targetScale);
  isPlaying = false;
}

Vec2 UISlideInAnimator::CalculateStartPosition() const {
  // A custom position is used as it stands, whatever the slide direction.
  if (useCustomStartPosition) return customStartPosition;
  const Vec2 size = mRest.rectTransform->Size();
  // The element's size is read at each call. With a screen of 960 by 540 units and an element of
  // 200 by 100, the two limits are (-680, -370) and (1060, 590).
  return SlideStart(mRest.originalPosition, {-screenSize / 2.f - size, screenSize + size / 2.f});
}

Vec2 UISlideInAnimator::CalculateBouncePosition(Vec2 start) const {
  const Vec2 targetPosition = mRest.originalPosition;
  // With the defaults of 0.1 and 0.2, a slide of 1000 units overshoots by 20. The cap takes hold
  // beyond 2500 units.
  const float share = glm::distance(start, targetPosition) * bounceAmount * bounceScaleFactor;
  return Overshoot(
      start, targetPosition,
      useFixedBounceDistance ? fixedBounceDistance : std::min(share, kLongestOvershoot));
}

// Touches only the properties that the animation type uses, so the others keep their values.
void UISlideInAnimator::TakeStartState(float alpha, Vec3 scale) {
  if (Slides()) mRest.rectTransform->SetAnchoredPosition(CalculateStartPosition());
  if (Fades() && canvasGroup) canvasGroup->SetAlpha(alpha);
  if (Scales()) Owner().SetLocalScale(scale);
}

void UISlideInAnimator::AddCanvasGroupIfFading() {
  if (Fades()) canvasGroup = Owner().GetOrAdd<CanvasGroup>();
}

void UISlideInAnimator::HideUIElement() {
  AddCanvasGroupIfFading();
  // Zeros are used because startAlpha and startScale may leave the element visible. PlayAnimation
  // sets those two once the wait is over.
  TakeStartState(0, Vec3(0));
  HideChildren();
}

void UISlideInAnimator::HideChildren() {
  for (const RestPose& child : ChildrenToAnimate()) {
    Object& object = *child.object;
    if (childAnimationType == ChildType::FadeIn) object.GetOrAdd<CanvasGroup>()->SetAlpha(0);
    if (Grows(childAnimationType)) object.SetLocalScale(0);
    // Counted from the rest position and not from the current one, so repeated calls do not add
    // up: a PopUp child that rests at (20, 40) goes to (20, 10) each time.
    if (const auto offset = StartOffset(childAnimationType)) {
      child.rectTransform->SetAnchoredPosition(child.originalPosition + *offset);
    }
  }
}

std::vector<RestPose> UISlideInAnimator::ChildrenToAnimate() {
  std::vector<RestPose> children;
  if (!animateChildren) return children;
  for (const Ref<RectTransform>& child : childElements) {
    if (!child) continue;
    // Poses are kept by id because HideChildren moves and shrinks the children. A pose captured
    // after that would make the hidden state the one to return to.
    auto found = mChildRests.find(child->Id());
    if (found == mChildRests.end()) {
      found = mChildRests.emplace(child->Id(), RestPose::CaptureAfterLayout(child->Owner())).first;
    }
    children.push_back(found->second);
  }
  return children;
}

void UISlideInAnimator::SetCustomStartPosition(Vec2 position) {
  customStartPosition = position;
  useCustomStartPosition = true;
}

// Durations are read when a sequence is built, so new ones apply from the next play.
void UISlideInAnimator::SetDuration(float mainDur, float bounceDur) {
  mainDuration = mainDur;
  bounceDuration = bounceDur;
}

void UISlideInAnimator::SetBounceScaleFactor(float scaleFactor) {
  // A factor of 0 becomes 0.01.
  bounceScaleFactor = std::clamp(scaleFactor, kLeastBounceScale, 1.f);
}

void UISlideInAnimator::SetBounceParameters(float amount, float scaleFactor, bool useFixed,
                                            float fixedDistance) {
  // These two calls clamp, to 0..1 and 0.01..1, while the fixed distance is stored as given.
  SetBounceAmount(amount);
  SetBounceScaleFactor(scaleFactor);
  useFixedBounceDistance = useFixed;
  fixedBounceDistance = fixedDistance;
}

void UISlideInAnimator::SetDelay(float initial, float children) {
  initialDelay = initial;
  childrenDelay = children;
}

void UISlideInAnimator::AddChildElement(Ref<RectTransform> child) {
  if (child) AddOnce(childElements, child);
}

void UISlideInAnimator::SetCompleteEvent(Ref<Object> receiver, std::string method) {
  eventReceiver = receiver;
  methodName = std::move(method);
  // AnnounceCompletion also checks the receiver and the name, so a null receiver or an empty name
  // still sends nothing.
  triggerEventOnComplete = true;
}

// OnCreate, OnEnable and OnFirstFrame read these values. Direct calls of PlayAnimation or
// PlayAnimationDelayed do not look at them.
void UISlideInAnimator::SetDelayedPlay(bool useDelayed, float delayTime) {
  useDelayedPlay = useDelayed;
  delayedPlayTime = delayTime;
}

}  // namespace Quarrow
