#include "game/battle/hero/hero_rules.h"

#include "engine/core/numbers.h"

namespace Quarrow {

bool HeroHas(const HeroRule& rule) {
  return CurrentHero() == rule.hero && CurrentHeroLevel() >= rule.fromLevel;
}

float HeroBonus(const HeroRule& rule) { return HeroHas(rule) ? rule.amount : 0; }
int HeroCount(const HeroRule& rule) { return RoundToInt(HeroBonus(rule)); }
float HeroFactor(const HeroRule& rule) { return HeroHas(rule) ? rule.amount : 1; }

int HeroScaled(const HeroRule& rule, int value) {
  return HeroHas(rule) ? RoundToInt(static_cast<float>(value) * rule.amount) : value;
}

}  // namespace Quarrow
