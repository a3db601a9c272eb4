// One hit of a ball on a monster: builds the hit from the ball's types and level and the hero's
// rules, sets off the ball's skills, and hands the hit to the monster.
#pragma once

#include "game/battle/monsters/attack_ability.h"

namespace Quarrow {

class BaseBullet;
class Monster;

struct CriticalStats {
  float crit = 0;  // The chance.
  float critMultiplier = 0;
};

class BallHit {
 public:
  explicit BallHit(BaseBullet& ball) : mBall(ball) {}

  // Blasts, freezes and spreads land before the ball's own hit; chains and lasers land later.
  void Land(Monster& monster);

  // The steps that only calculate, in the order of a hit.
  AttackAbility::EntryList CreateBulletTypeAttacks() const;
  CriticalStats CalculateCriticalStats() const;
  CriticalStats ApplyHeroCriticalBonuses(CriticalStats stats) const;
  int ApplyHero2TriggerRateBonus(int baseTriggerRate) const;  // In percent.
  AttackAbility ApplyHeroDamageBonuses(AttackAbility aab) const;
  bool IsElementalFusionBullet() const;

 private:
  int Value(BulletType type, int withoutRow = 0) const;  // At the ball's level.
  int ShareOf(BulletType type, int attack) const;        // That value, as a percentage.
  bool Triggers(int baseTriggerRate) const;

  AttackAbility ProcessSkillEffects(AttackAbility aab);
  void ProcessHealEffect();
  void ProcessSplitEffect();

  void ProcessSkillDamageEffects(Monster& monster, const AttackAbility& aab);
  void SkillBlast(Monster& monster, const AttackAbility& ability);
  void SkillFreezeChance(Monster& monster, const AttackAbility& ability);
  void SkillPoisonSpread(Monster& monster, const AttackAbility& ability);
  int ElectricHops() const;
  bool RollFourBeams() const;

  BaseBullet& mBall;
};

}  // namespace Quarrow
