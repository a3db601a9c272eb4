// A hero rule is read only in the way its kind allows: the wrong reading does not compile.
#include "game/battle/hero/hero_rules.h"

namespace Quarrow {
namespace {

template <class Rule>
concept ReadAsBonus = requires(const Rule& rule) {
  HeroBonus(rule);
};
template <class Rule>
concept ReadAsFactor = requires(const Rule& rule) {
  HeroFactor(rule);
};
template <class Rule>
concept ReadAsScale = requires(const Rule& rule) {
  HeroScaled(rule, 1);
};
template <class Rule>
concept ReadAsCount = requires(const Rule& rule) {
  HeroCount(rule);
};
template <class Rule>
concept ReadAsRadius = requires(const Rule& rule) {
  HeroRadius(rule, 0.f);
};
template <class Rule>
concept ReadAsSeconds = requires(const Rule& rule) {
  HeroSeconds(rule, 0.f);
};

// One kind in each row, and every reading in each column.
template <class Rule, bool bonus, bool factor, bool count, bool radius, bool seconds>
constexpr bool kReadsOnlyAs = ReadAsBonus<Rule> == bonus&& ReadAsFactor<Rule> ==
                              factor&& ReadAsScale<Rule> == factor&& ReadAsCount<Rule> ==
                              count&& ReadAsRadius<Rule> == radius&& ReadAsSeconds<Rule> == seconds;

static_assert(kReadsOnlyAs<BonusRule, true, false, false, false, false>);
static_assert(kReadsOnlyAs<FactorRule, false, true, false, false, false>);
static_assert(kReadsOnlyAs<CountRule, false, false, true, false, false>);
static_assert(kReadsOnlyAs<RadiusRule, false, false, false, true, false>);
static_assert(kReadsOnlyAs<SecondsRule, false, false, false, false, true>);
static_assert(kReadsOnlyAs<ChanceRule, false, false, false, false, false>);  // Read by a roll.

// The rule that was once read as a count.
static_assert(!ReadAsCount<decltype(kFatalStrike)> && ReadAsScale<decltype(kFatalStrike)>);

}  // namespace
}  // namespace Quarrow
