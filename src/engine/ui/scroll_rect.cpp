/*
 * Moves the content by changing its anchored position, and all of the scrolling here goes through
 * ScrollBy, which holds the range. A drag passes on the pointer's travel at once. OnLateUpdate
 * then measures how far the content moved since the last frame, which feeds the velocity during a
 * drag and detects outside moves after it.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"

namespace Quarrow {
namespace {

constexpr float kRestingSpeed = 5;  // Canvas units a second.

// A fling has the speed of about this last stretch of the drag, in seconds.
constexpr float kFlingMemory = 0.06f;

}  // namespace

void ScrollRect::Describe(Schema<ScrollRect>& s) {
  s.Setting("content", &ScrollRect::content).Tooltip("滚动的内容；它的父物体是视口");
  s.Setting("horizontal", &ScrollRect::horizontal);
  s.Setting("vertical", &ScrollRect::vertical);
  s.Setting("speedKept", &ScrollRect::speedKept).Tooltip("甩动一秒后还剩下的速度比例").Range(0, 1);
  s.Setting("wheelStep", &ScrollRect::wheelStep).Tooltip("滚轮每转一格滚动的画布单位数");
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const float seconds = Time::RealDelta();
  const Vec2 moved = content->AnchoredPosition() - mLastPosition;
  if (mGrip) {
    // A frame of 0.015 s counts for a quarter of the blend, and one of 0.06 s or longer replaces
    // the velocity outright.
    if (seconds > 0) mVelocity = Lerp(mVelocity, moved / seconds, Clamp01(seconds / kFlingMemory));
  } else {
    // Whoever else moves the content, such as a tween or the wheel, ends the fling.
    mVelocity *= std::pow(speedKept, seconds);
    if (moved != Vec2(0) || glm::length(mVelocity) < kRestingSpeed) mVelocity = Vec2(0);
  }
  // Even a distance of zero matters: the clamp in ScrollBy turns it into a step back when the
  // content is out of range.
  ScrollBy(mGrip ? Vec2(0) : mVelocity * seconds);
  mLastPosition = content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
  mGrip.reset();
  mVelocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerData& pointer) {
  mGrip = InViewport(pointer.pressPosition);
  mVelocity = Vec2(0);
}

void ScrollRect::OnDrag(const PointerData& pointer) {
  const std::optional<Vec2> grip = InViewport(pointer.position);
  if (!mGrip || !grip) return;
  ScrollBy(*grip - *mGrip);
  // The grip follows the pointer even where the range stopped the content, so dragging back moves
  // it at once.
  mGrip = grip;
}

void ScrollRect::OnEndDrag(const PointerData&) {
  if (!std::exchange(mGrip, {})) return;
  // Otherwise the next OnLateUpdate would take the drag's last movement for an outside move and
  // end the fling.
  mLastPosition = content->AnchoredPosition();
}

void ScrollRect::OnWheel(const PointerData& pointer) {
  ScrollBy((vertical ? Vec2(0, -1) : Vec2(1, 0)) * pointer.wheel * wheelStep);
}

std::optional<Vec2> ScrollRect::InViewport(Vec2 screenPoint) const {
  return ScreenToLocal(*content->Owner().Parent(), screenPoint, *Owner().GetInParents<Canvas>());
}

void ScrollRect::ScrollBy(Vec2 distance) {
  const Rect viewport = RectOf(*content->Owner().Parent());
  const Rect rect = content->LocalRect();
  const Vec2 position(content->Owner().LocalPosition());

  // Content smaller than the viewport stays at the side that its pivot names.
  const Vec2 slack = glm::max(viewport.Size() - rect.Size(), Vec2(0));
  // With a viewport from -300 to 300 and 4000 units of content whose bottom is at -3700, most is
  // 3400 and least 0: it can only go up.
  const Vec2 most = viewport.min - (position + rect.min) + slack * content->Pivot();
  const Vec2 least = most - glm::max(rect.Size() - viewport.Size(), Vec2(0));
  const Vec2 step = glm::clamp(distance, least, most) * Vec2(horizontal, vertical);
  if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

}  // namespace Quarrow
