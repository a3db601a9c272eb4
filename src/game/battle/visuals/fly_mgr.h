// Flies objects along quadratic Bezier curves in the fixed step, whatever the battle is doing.
#pragma once

#include <deque>
#include <functional>

#include "game/services/singleton_mono.h"

namespace Quarrow {

// One flight. Each update advances it by a fixed step; it ends unfinished if its target is gone.
class FlyState {
 public:
  FlyState(Ref<Object> rTarget, Vec3 rOriPos, Vec3 rMidPos, Vec3 rEndPos,
           std::function<void()> rFinishFlyCallback, float rTotalTime);

  Vec3 Bezier() const;  // The point that the flight has reached.

  void UpdateFlyState();
  void UpdateFlyStateByEndPos(Vec3 rEndPos);  // Toward an end that moves.
  void UpdateFlyStateAndDirAim();             // With the target's up axis along the path.

  bool isFlying = true;

 private:
  Ref<Object> mTarget;
  Vec3 mOriPos, mMidPos, mEndPos;
  float mTicker = 0;
  std::function<void()> mFinishFlyCallback;
  float mFlySpeed;  // Whole curves a second.
};

class FlyMgr final : public Singleton_Mono<FlyMgr> {
 public:
  void AddFlyObj(Ref<Object> rTarget, Vec3 rOriPos, Vec3 rMidPos, Vec3 rEndPos, float rTotalTime,
                 std::function<void()> rFinishFlyCallback = {});

  void OnFixedStep() override;

 private:
  std::deque<FlyState> mFlyStateList;  // A deque, since a flight's callback may add another.
};

}  // namespace Quarrow
