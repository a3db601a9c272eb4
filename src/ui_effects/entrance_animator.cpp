/*
 * Holds the settings and the geometry that entrance animators build on. The animation type decides
 * which of the slide, the fade and the growth take part, and the slide direction decides where the
 * slide begins. SlideStart gives that beginning, and Overshoot a point beyond the rest position
 * for a bounce; playing the tweens is left to the derived classes.
 */
#include "ui_effects/entrance_animator.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/lists.h"

namespace Quarrow {

void EntranceAnimator::Describe(Schema<EntranceAnimator>& s) {
  using Self = EntranceAnimator;
  s.Header("动画触发设置");
  s.Setting("playOnEnable", &Self::playOnEnable).Tooltip("是否在启用时自动播放");
  s.Setting("playOnStart", &Self::playOnStart).Tooltip("是否在第一帧自动播放");

  s.Operation("PlayAnimation", &Self::PlayAnimation);
  s.Operation("StopAnimation", &Self::StopAnimation);
  s.Operation("SetAnimationType", &Self::SetAnimationType);
  s.Operation("SetSlideDirection", &Self::SetSlideDirection);
  s.Operation("SetFadeParameters", &Self::SetFadeParameters);
  s.Operation("SetScaleParameters", &Self::SetScaleParameters);
}

void EntranceAnimator::SetFadeParameters(float start, float target) {
  // Keeps both within 0 to 1, the range that the inspector allows: 1.4 becomes 1.
  startAlpha = Clamp01(start);
  targetAlpha = Clamp01(target);
}

void EntranceAnimator::SetScaleParameters(Vec3 start, Vec3 target) {
  startScale = start;
  targetScale = target;
}

// This and the two below split a combined type into its parts: SlideAndFade slides and fades but
// does not scale. A new type must be added to each list that it belongs to.
bool EntranceAnimator::Slides() const {
  using enum AnimationType;
  return IsAmong(animationType, {SlideIn, SlideAndFade, SlideAndScale, All});
}

bool EntranceAnimator::Fades() const {
  using enum AnimationType;
  return IsAmong(animationType, {FadeIn, SlideAndFade, FadeAndScale, All});
}

bool EntranceAnimator::Scales() const {
  using enum AnimationType;
  return IsAmong(animationType, {ScaleIn, SlideAndScale, FadeAndScale, All});
}

Vec2 EntranceAnimator::SlideStart(Vec2 rest, const Rect& outside) const {
  using enum SlideDirection;
  // A corner direction matches one horizontal and one vertical list, and a plain side leaves the
  // other axis at rest. With rest (10, 20) and an outside from (-500, -300) to (500, 300),
  // FromLeft gives (-500, 20) and FromTopLeft (-500, 300).
  Vec2 start = rest;
  if (IsAmong(slideDirection, {FromLeft, FromTopLeft, FromBottomLeft})) start.x = outside.min.x;
  if (IsAmong(slideDirection, {FromRight, FromTopRight, FromBottomRight})) start.x = outside.max.x;
  if (IsAmong(slideDirection, {FromTop, FromTopLeft, FromTopRight})) start.y = outside.max.y;
  if (IsAmong(slideDirection, {FromBottom, FromBottomLeft, FromBottomRight})) {
    start.y = outside.min.y;
  }
  return start;
}

Vec2 EntranceAnimator::Overshoot(Vec2 start, Vec2 rest, float distance) {
  // From (0, -300) to a rest of (0, 0), a distance of 20 gives (0, 20).
  return rest + Normalized(rest - start) * distance;
}

void EntranceAnimator::AddTo(const Tween& sequence, const Tween& tween, bool joinInstead) {
  if (joinInstead) {
    sequence.Join(tween);
  } else {
    sequence.Append(tween);
  }
}

}  // namespace Quarrow
