/*
 * Moves objects along curves, with FlyMgr advancing each of its flights once in a fixed step. A
 * flight that ends only marks itself, and is removed at the start of the next step.
 */
#include "game/battle/visuals/fly_mgr.h"

#include "engine/scene/game_time.h"

namespace Quarrow {

// The total time must not be 0, as the speed is its inverse: 2 seconds give 0.5 of the curve a
// second.
FlyState::FlyState(Ref<Object> rTarget, Vec3 rOriPos, Vec3 rMidPos, Vec3 rEndPos,
                   std::function<void()> rFinishFlyCallback, float rTotalTime)
    : mTarget(rTarget),
      mOriPos(rOriPos),
      mMidPos(rMidPos),
      mEndPos(rEndPos),
      mFinishFlyCallback(std::move(rFinishFlyCallback)),
      mFlySpeed(1 / rTotalTime) {}

Vec3 FlyState::Bezier() const {
  const float t = Clamp01(mTicker);
  return (1 - t) * (1 - t) * mOriPos + 2 * t * (1 - t) * mMidPos + t * t * mEndPos;
}

void FlyState::UpdateFlyState() {
  if (!mTarget) {
    isFlying = false;
    return;
  }
  mTicker += mFlySpeed * Time::kFixedStep;
  mTarget->SetPosition(Bezier());
  if (mTicker <= 1) return;
  isFlying = false;
  // The callback is moved out before it runs, so it is called at most once even if the flight is
  // updated again.
  if (const auto finish = std::exchange(mFinishFlyCallback, {})) finish();
}

void FlyState::UpdateFlyStateByEndPos(Vec3 rEndPos) {
  mEndPos = rEndPos;
  UpdateFlyState();
}

void FlyState::UpdateFlyStateAndDirAim() {
  if (!isFlying) return;
  const Vec3 from = mTarget ? mTarget->Position() : Vec3(0);
  UpdateFlyState();
  // A flight that has just ended is skipped, since its target may be gone.
  if (isFlying) mTarget->SetRotation(FromToRotation(kUp, Normalized(Bezier() - from)));
}

void FlyMgr::AddFlyObj(Ref<Object> rTarget, Vec3 rOriPos, Vec3 rMidPos, Vec3 rEndPos,
                       float rTotalTime, std::function<void()> rFinishFlyCallback) {
  mFlyStateList.emplace_back(rTarget, rOriPos, rMidPos, rEndPos, std::move(rFinishFlyCallback),
                             rTotalTime);
}

void FlyMgr::OnFixedStep() {
  std::erase_if(mFlyStateList, [](const FlyState& flight) { return !flight.isFlying; });
  // The count is taken first, so flights that callbacks add wait for the next step.
  for (int i = Count(mFlyStateList) - 1; i >= 0; --i) At(mFlyStateList, i).UpdateFlyState();
}

}  // namespace Quarrow
