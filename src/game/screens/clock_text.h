// A span of time as the screens show it.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/text.h"

namespace Quarrow {

// "02:05" for 125. The minutes never turn into hours.
inline std::string ClockText(int seconds) {
  constexpr int kSecondsPerMinute = 60;
  return Format("{0:00}:{1:00}", seconds / kSecondsPerMinute,
                std::max(seconds % kSecondsPerMinute, 0));
}

}  // namespace Quarrow
