// The battle's repeating timers, which count fixed steps.
#pragma once

#include "engine/scene/game_time.h"

namespace Quarrow {

// Adds one fixed step to `elapsed`. True when that reaches `period`; it then starts again from 0,
// and the excess is dropped.
inline bool TimerFires(float& elapsed, float period) {
  elapsed += Time::kFixedStep;
  const bool fires = elapsed >= period;
  if (fires) elapsed = 0;
  return fires;
}

}  // namespace Quarrow
