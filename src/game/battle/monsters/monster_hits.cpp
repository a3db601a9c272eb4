// How a monster takes a hit: the damage it comes to, its number, and the status effects it leaves.
#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/poison_debuff.h"
#include "game/battle/monsters/timed_debuffs.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/damage_text.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float kStrongFireFactor = 1.2f;

int Times(float factor, int damage) { return RoundToInt(factor * static_cast<float>(damage)); }

// Evolved types show as their base form. An empty result means that the type has no look of its
// own, which lets the caller try the ball's next type.
std::optional<DamageDisplayType> DisplayTypeOf(BulletType type) {
  switch (BaseFormOf(type)) {
    case BulletType::Fire:
      return DamageDisplayType::Fire;
    case BulletType::Ice:
      return DamageDisplayType::Ice;
    case BulletType::Electric:
      return DamageDisplayType::Electric;
    case BulletType::Poison:
      return DamageDisplayType::Poison;
    case BulletType::Split:
      return DamageDisplayType::Split;
    case BulletType::Laser:
      return DamageDisplayType::Laser;
    case BulletType::Mini:
      return DamageDisplayType::Mini;
    default:
      return std::nullopt;
  }
}

// Electric counts as an element for resonance but leaves nothing on the monster, so its entry's
// damage is not raised either.
bool LeavesStatusEffect(BulletType type) {
  return IsElemental(type) && BaseFormOf(type) != BulletType::Electric;
}

}  // namespace

// Damage is built in a fixed order: critical multiplier, resonance, vulnerability, fatal strike.
// An attack of 100 with a critical multiplier of 2 makes 200; resonance at level 6 adds 400, and a
// vulnerability of 1.5 turns the 600 into 900. Resonance and fatal strike belong to different
// heroes, so one hit does not get both.
void Monster::BeAttacked(const AttackAbility& rAttackAbility) {
  if (mIsDead) return;

  const bool resonates = CheckElementalResonance(rAttackAbility);
  const bool isCritical = Random().Roll() <= rAttackAbility.Crit;
  int damage = Times(isCritical ? rAttackAbility.CritMultiplier : 1, rAttackAbility.ATK);

  if (resonates) {
    // The bonus comes on top of the hit. With 100 damage it is 200 from level 6, for 300 in all,
    // and 400 from level 14, for 500. The inner rule surely holds here, since the check above
    // returns false without it.
    const int bonus = HeroScaled(kDeepResonance, HeroScaled(kElementalResonance, damage));
    damage = SaturatingAdd(damage, bonus);
    PlayFeedback(GameFeedbackType::Skill_Split);
  }
  // Read before this hit leaves its own effects, so the ice hit that first chills a monster gains
  // nothing from that chill.
  if (const float vulnerability = Vulnerability(); vulnerability > 1) {
    damage = Times(vulnerability, damage);
  }

  PlayFeedback(GameFeedbackType::Monster_TakeDamage);
  if (isCritical) PlayFeedback(GameFeedbackType::Monster_Critical);

  if (isCritical && RollFatalStrike()) {
    damage = HeroMultiplied(kFatalStrike, damage);
    PlayFeedback(GameFeedbackType::Skill_FatalStrike);
  }

  // Shows the whole damage, even when it is more than the health that is left.
  ShowNumber(damage, DetermineDamageDisplayType(rAttackAbility, isCritical), false,
             rAttackAbility.ATK);

  // Before the loss of health, so that a killing hit's poison can still spread.
  TriggerSpecialBuff(rAttackAbility);

  mMonsterStats.HP = SaturatingSubtract(mMonsterStats.HP, damage);
  if (mMonsterStats.HP <= 0) {
    PlayFeedback(GameFeedbackType::Monster_Death);
    BeKilled();
  }
  // Also reached after a killing hit, which is why the object has to outlast BeKilled; only its
  // own fields are touched.
  StartFlash();
}

// The order of the entries decides: for Split, Ice, Fire the answer is Ice, and Fire is not
// considered. Normal stands for no element.
BulletType Monster::GetPrimaryElementType(const AttackAbility& attackAbility) {
  for (const BulletTypeAttack& entry : attackAbility.Entries()) {
    if (IsElemental(entry.BulletType)) return BaseFormOf(entry.BulletType);
  }
  return BulletType::Normal;
}

// A hit without an element neither breaks the wait for a second element nor renews it.
bool Monster::CheckElementalResonance(const AttackAbility& attackAbility) {
  const BulletType element = GetPrimaryElementType(attackAbility);
  if (!IsElemental(element) || !HeroHas(kElementalResonance)) return false;

  // Fire at 10 seconds and Ice at 11.5 resonate; Fire again at 14 does not, because 2.5 seconds
  // have passed. The first element to land never does, as the memory starts at Normal.
  const bool resonates = IsElemental(mLastElementHit) && mLastElementHit != element &&
                         Time::Now() - mLastElementHitTime <= ELEMENT_RESONANCE_TIMEOUT;
  // Stored whether or not the hit resonated, so alternating elements can resonate on every hit
  // after the first.
  mLastElementHit = element;
  mLastElementHitTime = Time::Now();
  return resonates;
}

// The largest multiplier counts, never their product.
float Monster::Vulnerability() const {
  const auto* ice = FindDebuff<IceDebuff>();
  const auto* freeze = FindDebuff<FreezeDebuff>();
  const auto* vulnerable = FindDebuff<VulnerableDebuff>();
  // A missing effect counts as 1, so the result is never below 1. Multipliers of 1.2 and 1.5 give
  // 1.5, not 1.8.
  return std::max({ice ? ice->GetVulnerabilityMultiplier() : 1,
                   freeze ? freeze->GetVulnerabilityMultiplier() : 1,
                   vulnerable ? vulnerable->GetDamageMultiplier() : 1});
}

bool Monster::RollFatalStrike() {
  if (!HeroHas(kFatalStrike) || !LevelMgr::Instance()->hero->IsDeadlyStrike) return false;
  // Drawn before the cooldown is looked at, so a lucky roll during the cooldown is spent for
  // nothing. A failed roll does not start the cooldown: after a strike at 10 seconds, any critical
  // hit from 13 on may strike.
  if (Random().Roll() >= kFatalStrikeChance) return false;
  if (Time::Now() - mDeadlyStrikeTime < kFatalStrikeCooldown) return false;
  mDeadlyStrikeTime = Time::Now();
  return true;
}

DamageDisplayType Monster::DetermineDamageDisplayType(const AttackAbility& attackAbility,
                                                      bool isCritical) {
  // A critical hit hides the element; otherwise the first entry with a look of its own decides.
  if (isCritical) return DamageDisplayType::Critical;
  for (const BulletTypeAttack& entry : attackAbility.Entries()) {
    if (const auto displayType = DisplayTypeOf(entry.BulletType)) return *displayType;
  }
  return DamageDisplayType::Normal;
}

DamageDisplayType Monster::DetermineDebuffDisplayType(EDebuffType debuffType) {
  switch (debuffType) {
    case EDebuffType::Burning:
      return DamageDisplayType::Fire;
    case EDebuffType::Poisoned:
      return DamageDisplayType::Poison;
    case EDebuffType::Ice:
    case EDebuffType::Frozen:
      return DamageDisplayType::Ice;
    default:
      return DamageDisplayType::Normal;
  }
}

void Monster::DebuffDamage(EDebuffType rDebuffType, int rDamage) {
  ShowNumber(rDamage, DetermineDebuffDisplayType(rDebuffType), true, 0);
}

void Monster::ShowNumber(int damage, DamageDisplayType displayType, bool isDoT,
                         int normalDamage) const {
  // Without a place for the text, or a free text object, only the number is dropped; the damage is
  // worked out elsewhere and stands.
  if (!damageTextPos) return;
  if (const Ref<DamageText> number = DamageTextMgr::Instance()->GetInstance()) {
    number->Init(damage, damageTextPos->Position(), displayType, isDoT, normalDamage);
  }
}

void Monster::TriggerSpecialBuff(const AttackAbility& rAttackAbility) {
  for (BulletTypeAttack& entry : rAttackAbility.Entries()) {
    if (!LeavesStatusEffect(entry.BulletType)) continue;
    // Raised first, because the effects started below take their strength from this entry.
    CalculateHeroAdd(entry.Damage);

    const BulletType element = BaseFormOf(entry.BulletType);
    if (element == BulletType::Fire) Burn(entry);
    if (element == BulletType::Ice) Chill(entry);
    if (element == BulletType::Poison) Poison(entry);
  }
}

// In place, so it compounds over the hits that share an entry; it stops at the largest int.
void Monster::CalculateHeroAdd(int& rDamage) {
  if (!HeroHas(kElementalAffinity)) return;
  const auto families = static_cast<float>(ShootManager::Instance()->GetElementSkillTypeCount());
  // Every share is taken from the damage as it came in, so they add up and do not multiply. At
  // level 8 with two families, 100 gains 25, 60 and 20 and becomes 205; the next hit that shares
  // the entry starts from 205.
  const int base = rDamage;
  for (const float share : {kElementalAffinity.bonus, families * HeroBonus(kElementalVariety),
                            HeroBonus(kElementalMastery)}) {
    rDamage = SaturatingAdd(rDamage, Times(share, base));
  }
}

void Monster::Burn(const BulletTypeAttack& entry) {
  // Kept in a local, so the factor for evolved fire does not stay in the shared entry: 50 burns as
  // 60, and the entry still says 50.
  const int damage =
      IsEvolved(entry.BulletType) ? Times(kStrongFireFactor, entry.Damage) : entry.Damage;
  FindOrAddDebuff<BurningDebuff>().InitDateWithLevel(*this, damage, entry.BulletLevel);
}

void Monster::Chill(const BulletTypeAttack& entry) {
  const bool isStrong = IsEvolved(entry.BulletType);
  // Plain ice on a chilled monster only renews the time, and so cannot weaken a chill left by
  // evolved ice. Evolved ice always starts the effect afresh.
  if (auto* ice = FindDebuff<IceDebuff>(); ice && !isStrong) {
    ice->ResetDuration(entry.BulletLevel);
    return;
  }

  IceDebuff& ice = FindOrAddDebuff<IceDebuff>();
  ice.SetIceMaxMode(isStrong);
  ice.InitDateWithLevel(*this, entry.Damage, entry.BulletLevel);
  if (!isStrong) return;

  const SkillBallInfo* row = SkillDamageManager::Instance()->GetSkillInfoByType(BulletType::IceMax);
  // Without a table row there is no freeze and no number is drawn. The chance is the row's value
  // for the ball's level.
  if (row && Random().Chance(row->GetLevelValue(entry.BulletLevel))) {
    FindOrAddDebuff<FreezeDebuff>().InitDateWithLevel(*this, entry.Damage, entry.BulletLevel);
  }
}

void Monster::Poison(const BulletTypeAttack& entry) {
  PoisonDebuff& poison = FindOrAddDebuff<PoisonDebuff>();
  // Only ever switched on here: plain poison that lands later leaves the stronger mode in place.
  if (IsEvolved(entry.BulletType)) poison.SetPoisonMaxMode(true);
  poison.InitDateWithLevel(*this, entry.Damage, entry.BulletLevel);
}

}  // namespace Quarrow
