// A hero rule is read only in the way its kind allows: the wrong reading does not compile.
#include <array>

#include "game/battle/hero/hero_rules.h"

namespace Quarrow {
namespace {

// Which readings compile for a rule: as a bonus, a factor, a scale, a multiple, a count, a radius,
// seconds.
// The formatter does not yet know requires-expressions.
// clang-format off
template <class Rule>
constexpr std::array<bool, 7> kReadings{
    requires(const Rule& rule) { HeroBonus(rule); },
    requires(const Rule& rule) { HeroFactor(rule); },
    requires(const Rule& rule) { HeroScaled(rule, 1); },
    requires(const Rule& rule) { HeroMultiplied(rule, 1); },
    requires(const Rule& rule) { HeroCount(rule); },
    requires(const Rule& rule) { HeroRadius(rule, 0.f); },
    requires(const Rule& rule) { HeroSeconds(rule, 0.f); },
};
// clang-format on

static_assert(kReadings<BonusRule> == std::array{true, false, false, false, false, false, false});
static_assert(kReadings<FactorRule> == std::array{false, true, true, false, false, false, false});
static_assert(kReadings<MultipleRule> ==
              std::array{false, false, false, true, false, false, false});
static_assert(kReadings<CountRule> == std::array{false, false, false, false, true, false, false});
static_assert(kReadings<RadiusRule> == std::array{false, false, false, false, false, true, false});
static_assert(kReadings<SecondsRule> == std::array{false, false, false, false, false, false, true});
static_assert(kReadings<ChanceRule> == std::array{false, false, false, false, false, false, false});

// The rule that was once read as a count, and then through a float.
static_assert(kReadings<decltype(kFatalStrike)> == kReadings<MultipleRule>);

}  // namespace
}  // namespace Quarrow
