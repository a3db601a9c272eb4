/*
 * Works out one hit in a fixed order and delivers it. Land settles the critical values and an
 * entry for each of the ball's types, then applies the split share and the hero's bonuses to the
 * attack. Only then do the skills go off, since they build their own hits from that finished
 * attack. The ball's own hit follows, and a ball with the plain type may start a critical chain
 * last. A BallHit keeps nothing but a reference, so the ball must outlive it.
 */
#include "game/battle/skills/ball_hit.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/skills/crit_chain.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/skills/targets.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float kCritBallChance = 0.2f;

constexpr float kHealShare = 0.05f;  // Of the hero's full health.
constexpr float kHealEffectSeconds = 1;

constexpr float kBlastRadius = 1.5f;
constexpr int kBlastFactor = 2;
constexpr float kBlastEffectSeconds = 2;

constexpr int kFreezeHitChance = 20;  // Percent.
constexpr float kSpreadRadius = 2;

constexpr int kFourBeamsSometimesLevel = 3;
constexpr float kFourBeamsChance = 0.5f;
constexpr int kFourBeamsAlwaysLevel = 5;

// What stands in for the level value of an evolved type that has no row.
constexpr int kDefaultBlastChance = 8;
constexpr int kDefaultChainHops = 3;
constexpr int kDefaultSpreadTargets = 3;

}  // namespace

void BallHit::Land(Monster& monster) {
  // Chances and multipliers are sums. A critical ball with a value of 150 starts at 0.2 and 1.5,
  // and a hero bonus of 0.5 makes the multiplier 2. Another ball starts at 0, so the same bonus
  // gives 0.5, which is raised to 1 below.
  const CriticalStats critical = ApplyHeroCriticalBonuses(CalculateCriticalStats());
  // The multiplier is summed from 0, but a critical hit never deals less than a plain one.
  AttackAbility aab{mBall.attack, critical.crit, std::max(critical.critMultiplier, 1.f),
                    CreateBulletTypeAttacks(), ShootManager::Instance()->GerElementBulletCount()};
  // The split share is taken first, so the hero's bonuses and the skills all work from the reduced
  // attack.
  aab = ApplyHeroDamageBonuses(ProcessSkillEffects(std::move(aab)));
  ProcessSkillDamageEffects(monster, aab);
  monster.BeAttacked(aab);
  if (mBall.Has(BulletType::Normal) && HeroHas(kCritChain)) {
    ProcessCritChainMaster(mBall, monster, aab);
  }
}

int BallHit::Value(BulletType type, int withoutRow) const {
  return mBall.LevelValue(type, withoutRow);
}

int BallHit::ShareOf(BulletType type, int attack) const {
  // A value of 30 makes 15 of an attack of 50. A type without a row has the value 0, and so no
  // share.
  return RoundToInt(Value(type) / 100.f * attack);
}

AttackAbility::EntryList BallHit::CreateBulletTypeAttacks() const {
  const int heroAttack = ShootManager::GetPlayerAddAttack();
  const int level = mBall.Level();
  std::vector<BulletTypeAttack> entries;
  for (const BulletType type : mBall.currentBulletType) {
    const int damage = BaseBullet::CalculateFinalDamage(heroAttack, mBall.RowOf(type), level);
    // Reckoned from the hero's attack and the type's row, not from the ball's own attack, so the
    // bonuses that Land applies to ATK afterwards do not change it.
    entries.push_back({type, level, damage});
  }
  return AttackAbility::NewEntries(std::move(entries));
}

CriticalStats BallHit::CalculateCriticalStats() const {
  if (!mBall.Has(BulletType::Crit)) return {};
  return {kCritBallChance, Value(BulletType::Crit) / 100.f};
}

CriticalStats BallHit::ApplyHeroCriticalBonuses(CriticalStats stats) const {
  // These rules need the plain type, and among the hero's rules here only they raise the chance.
  // The ones after them raise the multiplier of any ball.
  if (mBall.Has(BulletType::Normal)) {
    for (const BonusRule& rule : {kKeenEye, kHawkEye, kEagleEye}) stats.crit += HeroBonus(rule);
    stats.critMultiplier += HeroBonus(kHeavyPlainCrits);
  }
  for (const BonusRule& rule : {kSharpCrits, kSharperCrits, kSharpestCrits}) {
    stats.critMultiplier += HeroBonus(rule);
  }
  return stats;
}

int BallHit::ApplyHero2TriggerRateBonus(int baseTriggerRate) const {
  // The bonus multiplies the rate instead of adding points to it: 8 percent at 1.5 becomes 12.
  return RoundToInt(
      Hero2SkillManager::GetBehaviorFusionTriggerRateMultiplier(mBall.currentBulletType) *
      baseTriggerRate);
}

bool BallHit::Triggers(int baseTriggerRate) const {
  return Random().Chance(ApplyHero2TriggerRateBonus(baseTriggerRate));
}

bool BallHit::IsElementalFusionBullet() const {
  return mBall.currentBulletType.size() == 2 && mBall.HasElement();
}

AttackAbility BallHit::ApplyHeroDamageBonuses(AttackAbility aab) const {
  using enum BulletType;
  // One match is enough, and several still earn the bonus only once.
  if (mBall.Has(Electric) || mBall.Has(ElectricMax) || mBall.Has(Laser) || mBall.Has(Speed)) {
    aab.ATK = HeroScaled(kStormMastery, aab.ATK);
  }
  if (HeroHas(kFusionDamage)) {
    // Each bonus works on the rounded result of the one before, so the order can matter by a
    // point: 11 at 1.3 gives 14, and a further 1.3 gives 18, where a single rounding at the end
    // would give 19.
    aab.ATK = RoundToInt(
        Hero2SkillManager::GetBehaviorFusionDamageMultiplier(mBall.currentBulletType) * aab.ATK);
  }
  if (HeroHas(kFireCoverage)) {
    const float bonus =
        Hero2SkillManager::GetFireCoverageDamageBonus(ShootManager::GetBulletCount());
    aab.ATK = RoundToInt((1 + bonus) * aab.ATK);
  }
  if (IsElementalFusionBullet()) aab.ATK = HeroScaled(kElementalFusion, aab.ATK);
  return aab;
}

AttackAbility BallHit::ProcessSkillEffects(AttackAbility aab) {
  for (const BulletType type : mBall.currentBulletType) {
    if (type == BulletType::Heal) {
      ProcessHealEffect();
    } else if (type == BulletType::Split) {
      ProcessSplitEffect();
      // Applies to every hit of a ball with this type, even when canSplit is spent and no clone
      // leaves.
      aab.ATK = ShareOf(type, aab.ATK);
    }
  }
  return aab;
}

void BallHit::ProcessHealEffect() {
  // The row's value is the chance of healing, not the amount, which is a fixed share: 10 for a
  // hero with 200 health.
  if (!Triggers(Value(BulletType::Heal))) return;
  Hero& hero = *LevelMgr::Instance()->hero;
  hero.ChangeHP(RoundToInt(hero.Ability.HP * kHealShare));
  PlayOnce(ShootManager::HealEff(), hero.Owner().Position(), kUnrotated, kHealEffectSeconds);
}

void BallHit::ProcessSplitEffect() {
  // Reads and clears the flag in one step, so it is already down when the clone is released, and
  // later hits do not split the ball again while it stays down.
  if (!std::exchange(mBall.canSplit, false)) return;
  PlayFeedback(GameFeedbackType::Skill_Split);
  const Vec3 point = Random().OnUnitSphere();
  // Without its height the direction stays level. A point straight above or below leaves nothing
  // to normalise, which is why zero is checked next.
  const Vec3 direction = Normalized(Vec3(point.x, 0, point.z));
  // A clone without a direction would hang in the lane for the rest of the battle.
  mBall.ReleaseSplitClone(direction == Vec3(0) ? mBall.moveDir : direction);
}

void BallHit::ProcessSkillDamageEffects(Monster& monster, const AttackAbility& aab) {
  SkillDamageManager& skills = *SkillDamageManager::Instance();
  for (const BulletType type : mBall.currentBulletType) {
    switch (type) {
      case BulletType::FireMax:
        SkillBlast(monster, aab);
        break;
      case BulletType::IceMax:
        SkillFreezeChance(monster, aab);
        break;
      case BulletType::Electric:
        skills.ElectricAroundMonster(monster, ElectricHops(), aab.Derive(ShareOf(type, aab.ATK)));
        break;
      case BulletType::ElectricMax:
        // Here the value is the number of hops and the chain carries the whole attack, whereas the
        // plain electric type uses its value as a share of the attack.
        skills.ElectricAroundMonster(monster, Value(type, kDefaultChainHops), aab);
        break;
      case BulletType::PoisonMax:
        SkillPoisonSpread(monster, aab);
        break;
      case BulletType::Laser:
        skills.ShootLaserMonster(monster, RollFourBeams(), aab.Derive(ShareOf(type, aab.ATK)));
        break;
      default:
        break;
    }
  }
}

void BallHit::SkillBlast(Monster& monster, const AttackAbility& ability) {
  if (!Triggers(Value(BulletType::FireMax, kDefaultBlastChance))) return;
  PlayFeedback(GameFeedbackType::Skill_Explosion);
  // Copied before the hits, so the effect at the end does not depend on what they do to the
  // monster.
  const Pose centre = monster.Owner().WorldPose();
  const AttackAbility blast = ability.Derive(SaturatingMultiply(kBlastFactor, ability.ATK));
  const LayerMask mask = ShootManager::Instance()->monsterMask;
  for (const Ref<Monster> target : MonstersWithin(centre.position, kBlastRadius, mask)) {
    target->BeAttacked(blast);
  }
  PlayOnce(ShootManager::BoomEff(), centre.position, centre.rotation, kBlastEffectSeconds);
}

void BallHit::SkillFreezeChance(Monster& monster, const AttackAbility& ability) {
  // The base chance is fixed and not read from the row, but the hero's multiplier still applies:
  // 1.5 would make it 30 percent. The hit comes on top of the ball's own.
  if (Triggers(kFreezeHitChance)) {
    monster.BeAttacked(ability.AsOnly(BulletType::IceMax, mBall.Level()));
  }
}

void BallHit::SkillPoisonSpread(Monster& monster, const AttackAbility& ability) {
  struct Candidate {
    float key;
    Ref<Monster> monster;
  };
  std::vector<Candidate> candidates;
  const LayerMask mask = ShootManager::Instance()->monsterMask;
  for (const Ref<Monster> neighbour : MonstersAround(monster, kSpreadRadius, mask)) {
    if (!neighbour->IsHaveBuff(EDebuffType::Poisoned)) {
      // The random key puts the candidates in a random order once sorted, so taking the first few
      // is a fair draw without repeats. It is rolled once and stored, because a key that changed
      // during the sort would break the comparison.
      candidates.push_back({Random().Roll(), neighbour});
    }
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::key);

  // A plain poison hit of level 1, whatever the level of the ball.
  const AttackAbility spread = ability.AsOnly(BulletType::Poison, 1);
  const int chosen =
      std::min(Value(BulletType::PoisonMax, kDefaultSpreadTargets), Count(candidates));
  for (int i = 0; i < chosen; ++i) At(candidates, i).monster->BeAttacked(spread);
}

int BallHit::ElectricHops() const {
  // The hero's rule comes before the level, so its count applies at the highest level too.
  if (HeroHas(kTripleChain)) return kTripleChain.count;
  return mBall.IsMaxLevel() ? 2 : 1;
}

bool BallHit::RollFourBeams() const {
  // Level 5 and above need no roll, levels 3 and 4 roll for even odds, and lower levels never get
  // four beams.
  return mBall.Level() >= kFourBeamsAlwaysLevel ||
         (mBall.Level() >= kFourBeamsSometimesLevel && Random().Roll() < kFourBeamsChance);
}

}  // namespace Quarrow
