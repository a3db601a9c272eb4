/*
 * Tests a rule against the hero and level current at the moment of the call, keeping nothing
 * between calls. Every reading goes through HeroHas and, when the rule does not hold, returns a
 * neutral amount or the one the caller passed in.
 */
#include "game/battle/hero/hero_rules.h"

#include "engine/core/numbers.h"

namespace Quarrow {

bool HeroHas(const HeroRule& rule) {
  return CurrentHero() == rule.hero && CurrentHeroLevel() >= rule.fromLevel;
}

float HeroBonus(const BonusRule& rule) { return HeroHas(rule) ? rule.bonus : 0; }
float HeroFactor(const FactorRule& rule) { return HeroHas(rule) ? rule.factor : 1; }

// The product is rounded, not cut: 101 under a factor of 0.75 is 75.75 and returns 76.
int HeroScaled(const FactorRule& rule, int value) {
  return HeroHas(rule) ? RoundToInt(static_cast<float>(value) * rule.factor) : value;
}

int HeroMultiplied(const MultipleRule& rule, int value) {
  return HeroHas(rule) ? SaturatingMultiply(value, rule.times) : value;
}

int HeroCount(const CountRule& rule) { return HeroHas(rule) ? rule.count : 0; }

float HeroRadius(const RadiusRule& rule, float otherwise) {
  return HeroHas(rule) ? rule.radius : otherwise;
}

float HeroSeconds(const SecondsRule& rule, float otherwise) {
  return HeroHas(rule) ? rule.seconds : otherwise;
}

}  // namespace Quarrow
