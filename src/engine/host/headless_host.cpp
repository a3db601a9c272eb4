/*
 * Moves the clock and then the world by the same time, frame by frame.
 */
#include "engine/host/headless_host.h"

namespace Quarrow {

void HeadlessHost::Step(float realSeconds, const std::function<void()>& draw) {
  mClock.Advance(realSeconds);
  mWorld.RunFrame(realSeconds, draw);
}

void HeadlessHost::RunFor(float realSeconds) {
  RunUntil([] { return false; }, realSeconds);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, float realSecondsAtMost) {
  // Half a second allows 30 steps. Asking `done` first lets the last step still count.
  for (int frames = RoundToInt(realSecondsAtMost / kFrame); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace Quarrow
