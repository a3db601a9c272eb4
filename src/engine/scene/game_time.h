// The current world's time, in seconds. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace Quarrow::Time {

inline constexpr float kFixedStep = 0.02f;

// The longest frame. What a stall lasts beyond it is dropped, not caught up.
inline constexpr float kLongestFrame = 0.2f;

float Delta();  // This frame's length in game time.
float RealDelta();
float Now();  // Since the world began; inside a fixed step, that step's time.
float RealNow();

float Scale();
void SetScale(float scale);  // Counts from the next frame, and outlives scene loads.

std::int64_t FrameCount();  // The first frame is 1.

// The host's clocks, which run between frames too.
double Stopwatch();
DateTime LocalNow();

}  // namespace Quarrow::Time
