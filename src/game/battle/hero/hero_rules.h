// Every rule that a hero unlocks by levelling up, with its numbers. The code that a rule changes
// asks for it by name:
//
//   if (HeroHas(kElementalResonance)) ...
//   speed += HeroBonus(kOvercharge);
//   attack = HeroScaled(kHighVoltage, attack);
//
// Levels are the stored ones, counted from 0; players see them plus one.
#pragma once

#include "game/battle/hero/current_hero.h"

namespace Quarrow {

struct HeroRule {
  constexpr bool HoldsFor(int heroIndex, int level) const {
    return heroIndex == hero && level >= fromLevel;
  }

  int hero;
  int fromLevel;
  float amount = 0;
};

// These follow the player's stored state, and cost a few comparisons while that is unchanged. They
// take the level as it is stored: one beyond the hero table unlocks every rule.
bool HeroHas(const HeroRule& rule);
float HeroBonus(const HeroRule& rule);            // Its amount, or 0 while it does not hold.
int HeroCount(const HeroRule& rule);              // The same, for a rule that counts things.
float HeroFactor(const HeroRule& rule);           // Its amount, or 1.
int HeroScaled(const HeroRule& rule, int value);  // Times its amount and rounded, or unchanged.

inline constexpr int kElementalist = 0;
inline constexpr int kGunner = 1;
inline constexpr int kMarksman = 2;
inline constexpr int kGuardian = 3;  // Has no rules: lives on health and armour.
inline constexpr int kStormcaller = 4;

// The elementalist.

// Shares of its own damage that a fire, ice or poison entry gains before it starts its effect.
inline constexpr HeroRule kElementalAffinity{kElementalist, 0, 0.25f};
inline constexpr HeroRule kElementalVariety{kElementalist, 2, 0.3f};  // For each family owned.
inline constexpr HeroRule kElementalMastery{kElementalist, 8, 0.2f};

// Shares of its own duration that a status effect gains.
inline constexpr HeroRule kLingeringEffects{kElementalist, 4, 0.5f};
inline constexpr HeroRule kEnduringEffects{kElementalist, 11, 0.3f};

// A hit that follows one of another element gains this many times its damage; later, a factor on
// that gain.
inline constexpr HeroRule kElementalResonance{kElementalist, 6, 2};
inline constexpr HeroRule kDeepResonance{kElementalist, 14, 2};

inline constexpr HeroRule kSwiftElements{kElementalist, 8, 0.3f};     // Speed of elemental balls.
inline constexpr HeroRule kElementalFusion{kElementalist, 11, 1.5f};  // Attack of mixed ones.
inline constexpr HeroRule kElementalAscension{kElementalist, 15, 1};  // Their extra levels.

// The gunner; Hero2SkillManager says which balls each rule is for.

inline constexpr HeroRule kSpareBall{kGunner, 3, 1};           // Plain balls, once a battle.
inline constexpr HeroRule kBarrageSuppression{kGunner, 3, 2};  // Plain balls with a new ball.
inline constexpr HeroRule kRapidFire{kGunner, 5, 0.75f};       // Factor on the fire interval.
inline constexpr HeroRule kFireCoverage{kGunner, 7, 0.1f};     // Attack share for each volley.
inline constexpr int kFireCoverageVolley = 10;                 // Balls in flight.
inline constexpr float kFireCoverageLimit = 1;
inline constexpr HeroRule kSwiftBalls{kGunner, 9, 0.4f};           // Speed of every ball.
inline constexpr HeroRule kFusionDamage{kGunner, 12, 2};           // Factor on attack.
inline constexpr HeroRule kFusionTriggerRate{kGunner, 12, 1.5f};   // On heal, blast and freeze.
inline constexpr HeroRule kPiercingPlainBalls{kGunner, 15, 0.3f};  // Chance at each shot.

// The marksman.

// Critical chance of balls that carry the plain type.
inline constexpr HeroRule kKeenEye{kMarksman, 1, 0.25f};
inline constexpr HeroRule kHawkEye{kMarksman, 3, 0.5f};
inline constexpr HeroRule kEagleEye{kMarksman, 9, 0.15f};

// Critical multiplier: the first of those same balls, the others of every ball.
inline constexpr HeroRule kHeavyPlainCrits{kMarksman, 3, 1};
inline constexpr HeroRule kSharpCrits{kMarksman, 5, 0.5f};
inline constexpr HeroRule kSharperCrits{kMarksman, 12, 0.5f};
inline constexpr HeroRule kSharpestCrits{kMarksman, 15, 0.5f};

inline constexpr HeroRule kFatalStrike{kMarksman, 7, 4};  // Factor on a critical hit.
inline constexpr float kFatalStrikeChance = 0.5f;
inline constexpr float kFatalStrikeCooldown = 3;  // Seconds, for each monster.

inline constexpr HeroRule kCritChain{kMarksman, 12, 3};  // Monsters that a plain ball chains to.
inline constexpr float kCritChainRadius = 3;

// The stormcaller.

// Factors on a poison tick.
inline constexpr HeroRule kPotentPoison{kStormcaller, 1, 1.5f};
inline constexpr HeroRule kVirulentPoison{kStormcaller, 3, 2};
inline constexpr HeroRule kPoisonOverload{kStormcaller, 15, 0.05f};  // Share for each layer above:
inline constexpr int kPoisonOverloadLayers = 20;

// The most layers of poison on one monster.
inline constexpr HeroRule kDeepPoison{kStormcaller, 2, 10};
inline constexpr HeroRule kBottomlessPoison{kStormcaller, 14, 50};

// The radius over which a dying monster's poison spreads.
inline constexpr HeroRule kPlague{kStormcaller, 1, 3};
inline constexpr HeroRule kWidePlague{kStormcaller, 8, 6};

// Electric chains.
inline constexpr HeroRule kLongChains{kStormcaller, 3, 3};           // Extra hops.
inline constexpr HeroRule kQuickChains{kStormcaller, 5, 0.1f};       // Seconds a hop takes.
inline constexpr HeroRule kThunderstorms{kStormcaller, 7, 5};        // The first hop to start one.
inline constexpr HeroRule kHighVoltage{kStormcaller, 9, 1.5f};       // Factor on their damage.
inline constexpr HeroRule kTripleChain{kStormcaller, 12, 3};         // Hops of an Electric ball.
inline constexpr HeroRule kChainSurge{kStormcaller, 12, 2.5f};       // Factor on their attack.
inline constexpr HeroRule kChainSurgeHops{kStormcaller, 12, 2};      // Extra hops.
inline constexpr HeroRule kReturningChains{kStormcaller, 15, 0.5f};  // Seconds before a restrike.

inline constexpr HeroRule kOvercharge{kStormcaller, 9, 0.6f};  // Speed of every ball.

// Factor on the attack of electric, laser and speed balls.
inline constexpr HeroRule kStormMastery{kStormcaller, 15, 1.5f};

inline constexpr HeroRule kRegeneration{kStormcaller, 12, 30};  // Health a second.
inline constexpr int kRegenerationPerPoisonedMonster = 5;

}  // namespace Quarrow
