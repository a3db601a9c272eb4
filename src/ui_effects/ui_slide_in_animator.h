// Brings a UI element on screen: it slides in from outside and springs back, fades in or grows, at
// once or after a delay. Listed children can follow one by one. The element needs a RectTransform.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "ui_effects/debug_log.h"
#include "ui_effects/entrance_animator.h"
#include "ui_effects/rest_pose.h"

namespace Quarrow {

class UISlideInAnimator final : public EntranceAnimator {
 public:
  enum class ChildAnimationType { None, FadeIn, ScaleUp, SlideFromBottom, SlideFromRight, PopUp };

  static void Describe(Schema<UISlideInAnimator>& s);

  void PlayAnimation() override;
  void PlayAnimationDelayed(float delayTime);  // Hides now; the wait counts as playing.
  void StopAnimation() override;               // The children go on.
  void ResetPosition();                        // Stops, and goes to the start state.
  void CompleteAnimation();

  void SetChildAnimationType(ChildAnimationType type) { childAnimationType = type; }
  void SetCustomStartPosition(Vec2 position);
  void SetDuration(float mainDur, float bounceDur);
  void SetBounceAmount(float amount) { bounceAmount = Clamp01(amount); }
  void SetBounceScaleFactor(float scaleFactor);
  void SetFixedBounceDistance(bool useFixed) { useFixedBounceDistance = useFixed; }
  void SetFixedBounceDistance(float distance) { fixedBounceDistance = distance; }
  void SetBounceParameters(float amount, float scaleFactor, bool useFixed, float fixedDistance);
  void SetBounceElasticity(float elasticity) { bounceElasticity = Clamp01(elasticity); }
  void SetDelay(float initial, float children);
  void AddChildElement(Ref<RectTransform> child);
  void ClearChildElements() { childElements.clear(); }
  void SetCompleteEvent(Ref<Object> receiver, std::string method);
  void SetDelayedPlay(bool useDelayed, float delayTime);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  bool useDelayedPlay = false;
  float delayedPlayTime = 5;
  bool useCustomStartPosition = false;
  Vec2 customStartPosition{0, -1000};

  float mainDuration = 0.5f;
  float bounceAmount = 0.1f;
  float bounceScaleFactor = 0.2f;
  bool useFixedBounceDistance = false;
  float fixedBounceDistance = 10;
  Ease mainEase = Ease::OutQuad;
  Ease bounceEase = Ease::OutElastic;
  float bounceElasticity = 0.5f;
  Ease scaleEase = Ease::OutBack;

  float childrenDelay = 0.1f;
  bool animateChildren = false;
  std::vector<Ref<RectTransform>> childElements;
  ChildAnimationType childAnimationType = ChildAnimationType::FadeIn;
  float childAnimationDuration = 0.3f;

  // The message is an operation of the receiver's components, given the element's object.
  bool triggerEventOnComplete = false;
  Ref<Object> eventReceiver;
  std::string methodName = "OnAnimationComplete";

  // Stored, but without effect: `animationType` decides.
  bool fadeWithSlide = false;
  bool scaleWithSlide = false;

 private:
  DebugLog Debug() const { return {"[UISlideInAnimator] ", enableDebugLogs}; }

  void PlayAsConfigured();
  Routine PlayAnimationAfterDelay(float delayTime);
  void AddSlide();
  void PlayChildren();
  void AnnounceCompletion();

  Vec2 CalculateStartPosition() const;
  Vec2 CalculateBouncePosition(Vec2 start) const;
  void TakeStartState(float alpha, Vec3 scale);
  void AddCanvasGroupIfFading();
  void HideUIElement();
  void HideChildren();

  // The listed children that still exist, when there are children to animate. Each one's rest
  // state is taken the first time that it is met.
  std::vector<RestPose> ChildrenToAnimate();

  RestPose mRest;
  Ref<CanvasGroup> canvasGroup;
  Vec2 screenSize{0};  // In canvas units.
  Tween currentSequence;
  std::map<std::int64_t, RestPose> mChildRests;  // By id.
};

}  // namespace Quarrow
