// Whole numbers from floats, and integer sums that stop at the ends of the range. Damage and
// currency go through these, so that neither can overflow.
#pragma once

#include <cmath>
#include <limits>

namespace Quarrow {

// Toward zero. Not-a-number gives 0.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value > Limits::min()) return static_cast<int>(value);
  return value < 0 ? Limits::min() : 0;
}

// To the nearest, with halves to the even neighbour: the game's one rounding rule.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

// A double holds every sum, and every product that fits an int, exactly.
constexpr int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
constexpr int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }
constexpr int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Not clamped: t outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

}  // namespace Quarrow
