// The most that a table may ask in coins, for a hero's level or a talent: far above every price
// that the shipped tables ask.
#pragma once

namespace Quarrow {

inline constexpr int kMostCoins = 10'000'000;

}  // namespace Quarrow
