// Runs a world without a window or sound, on a clock that moves only with its frames: the same
// scenes, layout and pointer handling, the same way every time.
#pragma once

#include <functional>

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace Quarrow {

class HeadlessHost {
 public:
  static constexpr float kFrame = 1.f / 60;

  explicit HeadlessHost(WorldSetup setup) : mWorld(std::move(setup), mClock) {}

  World& GetWorld() { return mWorld; }
  ManualClock& HostClock() { return mClock; }

  void Step(float realSeconds = kFrame, const std::function<void()>& draw = {});
  void RunFor(float realSeconds);

  // Steps until `done` holds, and tells whether it did in time.
  bool RunUntil(const std::function<bool()>& done, float realSecondsAtMost);

 private:
  ManualClock mClock;
  World mWorld;
};

}  // namespace Quarrow
