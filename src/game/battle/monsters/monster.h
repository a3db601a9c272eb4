// A monster: it walks down the lane, lunges at the hero, takes hits and status effects, and dies.
// Its three jobs are in monster.cpp, monster_hits.cpp and monster_death.cpp.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "game/battle/monsters/attack_ability.h"
#include "game/battle/monsters/special_buff.h"

namespace Quarrow {

class Animator;
class DebuffEff;
class OccupiedArea;
class Outlinable;
class Texture;

struct MonsterStats {
  int HP = 0;
  int ATK = 0;
};

class Monster final : public Component {
 public:
  using DebuffMap = std::map<EDebuffType, std::unique_ptr<SpecialBuff>>;

  static constexpr float ELEMENT_RESONANCE_TIMEOUT = 2;  // Seconds between two elements, at most.

  static void Describe(Schema<Monster>& s);
  static LayerMask Mask();  // The layer of every monster's collider.

  void Init(MonsterStats rMonsterStats);
  void FixedUpdateData();  // The spawner calls it in every fixed step of a running battle.

  const MonsterStats& Stats() const { return mMonsterStats; }  // With the health that is left.
  bool IsDead() const { return mIsDead; }
  int Width();  // In cells.

  // Moving and attacking.

  void SetSpeed(float rSpeed);  // A factor on its walk and its animation.
  void RefreshSpeed();          // Sets the factor that its status effects call for.
  float AnimatorSpeed() const { return mTotalSpeed; }
  float MoveSpeed() const { return mTotalSpeed * mMoveSpeed; }
  void ApplyKnockback(float distance);
  void AttackPlayer();
  void ShowWarning(bool rIsShow);

  // Hits. A dead monster ignores them; its object lasts, inactive, to the end of the frame.

  void BeAttacked(const AttackAbility& rAttackAbility);
  void BeKilled();

  static DamageDisplayType DetermineDamageDisplayType(const AttackAbility& attackAbility,
                                                      bool isCritical);
  static DamageDisplayType DetermineDebuffDisplayType(EDebuffType debuffType);
  static BulletType GetPrimaryElementType(const AttackAbility& attackAbility);

  // Status effects.

  const DebuffMap& DebuffDic() const { return mDebuffDic; }
  bool IsHaveBuff(EDebuffType rDebuffType) const { return mDebuffDic.contains(rDebuffType); }

  // The effect of that class, or null.
  template <class Effect>
  Effect* FindDebuff() const {
    const auto found = mDebuffDic.find(Effect::kType);
    return found == mDebuffDic.end() ? nullptr : dynamic_cast<Effect*>(found->second.get());
  }

  // A new one is the caller's to start.
  template <class Effect>
  Effect& FindOrAddDebuff() {
    std::unique_ptr<SpecialBuff>& slot = mDebuffDic[Effect::kType];
    if (!slot) slot = std::make_unique<Effect>();
    return dynamic_cast<Effect&>(*slot);
  }

  // The holder of the effects' visuals; empty when the spawner has no template for one.
  Ref<Quarrow::DebuffEff> DebuffEff();

  // Shows the number of a burning or poison tick. Ticks take no health.
  void DebuffDamage(EDebuffType rDebuffType, int rDamage);

  Ref<OccupiedArea> occupiedArea;
  Ref<Object> damageTextPos;
  Ref<Object> center;
  Ref<Object> model;
  Ref<Object> warningObj;
  Asset<Texture> tex2D;

 private:
  Ref<Quarrow::Animator> Animator();
  void CreateEff();

  void StepAttack();
  bool IsBlocked();
  void StepDebuffs();
  void StartFlash();
  void StepFlash();

  bool CheckElementalResonance(const AttackAbility& attackAbility);
  float Vulnerability() const;
  bool RollFatalStrike();
  void ShowNumber(int damage, DamageDisplayType displayType, bool isDoT, int normalDamage) const;
  void TriggerSpecialBuff(const AttackAbility& rAttackAbility);
  void Burn(const BulletTypeAttack& entry);
  void Chill(const BulletTypeAttack& entry);
  void Poison(const BulletTypeAttack& entry);
  static void CalculateHeroAdd(int& rDamage);

  void TriggerPlagueSpread();
  void ThrowDebris() const;
  static void Dead();

  int mWidth = 0;
  float mAttackCountTime = 0;
  float mAttackIntervalTime = 4;
  bool mIsDead = false;
  Ref<Quarrow::DebuffEff> mDebuffEff;
  DebuffMap mDebuffDic;
  BulletType mLastElementHit = BulletType::Normal;
  float mLastElementHitTime = 0;
  Ref<Quarrow::Animator> mAnimator;
  float mMoveSpeed = 0;
  float mTotalSpeed = 1;
  MonsterStats mMonsterStats;
  bool mIsChangeColor = false;
  float mChangeColorCountTime = 0;
  Ref<Outlinable> mOutlinable;
  float mDeadlyStrikeTime = 0;
};

}  // namespace Quarrow
