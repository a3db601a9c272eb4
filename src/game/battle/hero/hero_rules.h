// Every rule that a hero unlocks by levelling up, with its numbers. The code that a rule changes
// asks for it by name:
//
//   if (HeroHas(kElementalResonance)) ...
//   speed += HeroBonus(kOvercharge);
//   attack = HeroScaled(kHighVoltage, attack);
//
// A rule's kind is its type, and each kind has readings of its own: a factor cannot be read as a
// count, nor a radius as a bonus.
#pragma once

#include "game/battle/hero/current_hero.h"

namespace Quarrow {

// Whose rule it is, and from which stored level on it holds. Each kind below adds its amount, so
// that a rule is written {hero, fromLevel, amount}.
struct HeroRule {
  constexpr bool HoldsFor(int heroIndex, int level) const {
    return heroIndex == hero && level >= fromLevel;
  }

  int hero;
  int fromLevel;
};

// Added to something.
struct BonusRule : HeroRule {
  float bonus;
};

// Multiplies something.
struct FactorRule : HeroRule {
  float factor;
};

// Multiplies a whole number exactly, stopping at the ends of the range: a float would lose the
// last digits of a hit above 2^24.
struct MultipleRule : HeroRule {
  int times;
};

// A whole number of things: balls, hops, layers, levels, health.
struct CountRule : HeroRule {
  int count;
};

// From 0 to 1, for a roll.
struct ChanceRule : HeroRule {
  float chance;
};

// In the lane's units.
struct RadiusRule : HeroRule {
  float radius;
};

// Of game time.
struct SecondsRule : HeroRule {
  float seconds;
};

// These follow the player's stored state, and cost a few comparisons while that is unchanged. They
// read the level as every rule does (see CurrentHeroLevel): one beyond the hero table unlocks every
// rule.
bool HeroHas(const HeroRule& rule);
float HeroBonus(const BonusRule& rule);                   // Its bonus, or 0 while it does not hold.
float HeroFactor(const FactorRule& rule);                 // Its factor, or 1.
int HeroScaled(const FactorRule& rule, int value);        // Times its factor and rounded, or as is.
int HeroMultiplied(const MultipleRule& rule, int value);  // Times its multiple, or as is.
int HeroCount(const CountRule& rule);                     // Its count, or 0.
float HeroRadius(const RadiusRule& rule, float otherwise);    // Its radius, or `otherwise`.
float HeroSeconds(const SecondsRule& rule, float otherwise);  // Its seconds, or `otherwise`.

inline constexpr int kElementalist = 0;
inline constexpr int kGunner = 1;
inline constexpr int kMarksman = 2;
inline constexpr int kGuardian = 3;  // Has no rules: lives on health and armour.
inline constexpr int kStormcaller = 4;

// The elementalist.

// Shares of its own damage that a fire, ice or poison entry gains before it starts its effect.
inline constexpr BonusRule kElementalAffinity{kElementalist, 0, 0.25f};
inline constexpr BonusRule kElementalVariety{kElementalist, 2, 0.3f};  // For each family owned.
inline constexpr BonusRule kElementalMastery{kElementalist, 8, 0.2f};

// Shares of its own duration that a status effect gains.
inline constexpr BonusRule kLingeringEffects{kElementalist, 4, 0.5f};
inline constexpr BonusRule kEnduringEffects{kElementalist, 11, 0.3f};

// A hit that follows one of another element gains its damage times the first; the second multiplies
// that gain.
inline constexpr FactorRule kElementalResonance{kElementalist, 6, 2};
inline constexpr FactorRule kDeepResonance{kElementalist, 14, 2};

inline constexpr BonusRule kSwiftElements{kElementalist, 8, 0.3f};      // Speed of elemental balls.
inline constexpr FactorRule kElementalFusion{kElementalist, 11, 1.5f};  // Attack of mixed ones.
inline constexpr CountRule kElementalAscension{kElementalist, 15, 1};   // Their extra levels.

// The gunner; Hero2SkillManager says which balls each rule is for.

inline constexpr CountRule kSpareBall{kGunner, 3, 1};           // Plain balls, once a battle.
inline constexpr CountRule kBarrageSuppression{kGunner, 3, 2};  // Plain balls with a new ball.
inline constexpr FactorRule kRapidFire{kGunner, 5, 0.75f};      // On the fire interval.
inline constexpr BonusRule kFireCoverage{kGunner, 7, 0.1f};     // Attack share for each volley.
inline constexpr int kFireCoverageVolley = 10;                  // Balls in flight.
inline constexpr float kFireCoverageLimit = 1;
inline constexpr BonusRule kSwiftBalls{kGunner, 9, 0.4f};            // Speed of every ball.
inline constexpr FactorRule kFusionDamage{kGunner, 12, 2};           // On attack.
inline constexpr FactorRule kFusionTriggerRate{kGunner, 12, 1.5f};   // On heal, blast and freeze.
inline constexpr ChanceRule kPiercingPlainBalls{kGunner, 15, 0.3f};  // At each shot.

// The marksman.

// Critical chance of balls that carry the plain type.
inline constexpr BonusRule kKeenEye{kMarksman, 1, 0.25f};
inline constexpr BonusRule kHawkEye{kMarksman, 3, 0.5f};
inline constexpr BonusRule kEagleEye{kMarksman, 9, 0.15f};

// Critical multiplier: the first of those same balls, the others of every ball.
inline constexpr BonusRule kHeavyPlainCrits{kMarksman, 3, 1};
inline constexpr BonusRule kSharpCrits{kMarksman, 5, 0.5f};
inline constexpr BonusRule kSharperCrits{kMarksman, 12, 0.5f};
inline constexpr BonusRule kSharpestCrits{kMarksman, 15, 0.5f};

inline constexpr MultipleRule kFatalStrike{kMarksman, 7, 4};  // On a critical hit.
inline constexpr float kFatalStrikeChance = 0.5f;
inline constexpr float kFatalStrikeCooldown = 3;  // Seconds, for each monster.

inline constexpr CountRule kCritChain{kMarksman, 12, 3};  // Monsters that a plain ball chains to.
inline constexpr float kCritChainRadius = 3;

// The stormcaller.

// On a poison tick.
inline constexpr FactorRule kPotentPoison{kStormcaller, 1, 1.5f};
inline constexpr FactorRule kVirulentPoison{kStormcaller, 3, 2};
inline constexpr BonusRule kPoisonOverload{kStormcaller, 15, 0.05f};  // Share for each layer above:
inline constexpr int kPoisonOverloadLayers = 20;

// The most layers of poison on one monster.
inline constexpr CountRule kDeepPoison{kStormcaller, 2, 10};
inline constexpr CountRule kBottomlessPoison{kStormcaller, 14, 50};

// The radius over which a dying monster's poison spreads.
inline constexpr RadiusRule kPlague{kStormcaller, 1, 3};
inline constexpr RadiusRule kWidePlague{kStormcaller, 8, 6};

// Electric chains.
inline constexpr CountRule kLongChains{kStormcaller, 3, 3};        // Extra hops.
inline constexpr SecondsRule kQuickChains{kStormcaller, 5, 0.1f};  // That a hop takes.
inline constexpr CountRule kThunderstorms{kStormcaller, 7, 5};     // The first hop to start one.
inline constexpr FactorRule kHighVoltage{kStormcaller, 9, 1.5f};   // On their damage.
inline constexpr CountRule kTripleChain{kStormcaller, 12, 3};      // Hops of an Electric ball.
inline constexpr FactorRule kChainSurge{kStormcaller, 12, 2.5f};   // On their attack.
inline constexpr CountRule kChainSurgeHops{kStormcaller, 12, 2};   // Extra hops.
inline constexpr SecondsRule kReturningChains{kStormcaller, 15, 0.5f};  // Before a restrike.

inline constexpr BonusRule kOvercharge{kStormcaller, 9, 0.6f};  // Speed of every ball.

// On the attack of electric, laser and speed balls.
inline constexpr FactorRule kStormMastery{kStormcaller, 15, 1.5f};

inline constexpr CountRule kRegeneration{kStormcaller, 12, 30};  // Health points a second.
inline constexpr int kRegenerationPerPoisonedMonster = 5;

}  // namespace Quarrow
