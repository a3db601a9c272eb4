// The hero at the near end of the lane: battle stats from the hero table and the bought talents,
// and the health that the player defends.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class Animator;

struct HeroAbility {
  int ATK = 0;
  int Armor = 0;
  int HP = 0;  // The most health the hero can have.
  float Crit = 0;
  float CritMultiplier = 0;
  float ColdDown = 0;
};

// The sums of the bought talents.
struct TalentAddInfo {
  int talentATK = 0;
  int talentHp = 0;
  int talentArmor = 0;
};

class Hero final : public Component {
 public:
  static void Describe(Schema<Hero>& s);
  static TalentAddInfo CalculateTalent();

  // Once a battle: a level or talent bought later counts from the next one. From here until the
  // hero goes, the battle reads the hero table that was in place now.
  void Init();

  int CurHP() const { return mCurHP; }
  int MaxHP() const { return Ability.HP; }
  int CurArmor() const { return Ability.Armor; }

  void BeAttacked(int rDamage);  // Armour softens a hit, but never below 1.
  void ChangeHP(int rValue);     // Within 0 and MaxHP; at 0 the battle is lost.
  void RecoverHP(int rValue) { ChangeHP(rValue); }
  void Attack();  // Only the animation.

  void OnFixedStep() override;
  void OnDestroy() override;

  Ref<Object> beAttackedPos;
  HeroAbility Ability;
  bool IsDeadlyStrike = false;

 private:
  int mCurHP = 0;
  bool mKeepsHeroTable = false;
  Ref<Animator> mAnimator;
  int mHeroLevel = 0;  // As the rules read it, at set-up: the stats come from the table's nearest.
  float mRecoveryCountTime = 0;
};

}  // namespace Quarrow
