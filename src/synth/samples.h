// The synthesiser's raw material: mono sound at one fixed rate, with full scale at 1.
#pragma once

#include <vector>

#include "engine/core/numbers.h"

namespace Quarrow::Synth {

inline constexpr int kSampleRate = 44'100;

using Samples = std::vector<float>;

inline int SampleCount(float seconds) { return RoundToInt(seconds * kSampleRate); }

// From 0 to 1 without a corner at either end, so that a fade along it cannot click.
constexpr float SmoothRamp(float t) {
  const float clamped = Clamp01(t);
  return clamped * clamped * (3 - 2 * clamped);
}

}  // namespace Quarrow::Synth
