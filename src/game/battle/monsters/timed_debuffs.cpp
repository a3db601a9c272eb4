/*
 * Starts and ends the effects that run on the base clock. An InitDate calls the base version
 * first, because that sets the monster which the later steps use, and then sets the duration
 * before it touches visuals or speed. Where a start changed something outside the effect,
 * FinishAction puts it back.
 */
#include "game/battle/monsters/timed_debuffs.h"

#include <algorithm>

#include "game/battle/flow/step_timer.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

// For an effect that is started without a level, or whose row the skill-ball table lacks.
constexpr int kPlainBurnPercent = 5;
constexpr int kPlainIceSeconds = 2;

constexpr float kStrongIceVulnerability = 1.25f;
constexpr float kFreezeSeconds = 2;

constexpr float kShortestFrozenSeconds = 1.5f;
constexpr float kFrozenSecondsPerLevel = 0.3f;
constexpr float kLongestFrozenSeconds = 3;

// The product saturates instead of overflowing, and the share is rounded: 5 percent of 37 is 1.85,
// which gives 2, while 5 percent of 9 gives 0.
int PercentOf(int percent, int damage) {
  return RoundToInt(static_cast<float>(SaturatingMultiply(percent, damage)) / 100);
}

}  // namespace

void BurningDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  RunFor(kDefaultDuration);
  mBurningDamagePerSecond = PercentOf(kPlainBurnPercent, rDamage);
  ShowVisual(DebuffEff::kBurning);
}

void BurningDebuff::InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel) {
  InitDate(rMonster, rDamage);
  const int percent =
      SkillDamageManager::Instance()->LevelValue(BulletType::Fire, bulletLevel, kPlainBurnPercent);
  // Replaces the plain share that InitDate has just set.
  mBurningDamagePerSecond = PercentOf(percent, rDamage);
}

void BurningDebuff::FixedUpdateState() {
  SpecialBuff::FixedUpdateState();
  // Runs after the base step without asking whether the effect still works, so the step that ends
  // the burn can still show a number.
  if (TimerFires(mBurningTriggerTime, kDebuffTickInterval)) {
    monster->DebuffDamage(kType, mBurningDamagePerSecond);
  }
}

void BurningDebuff::FinishAction() { HideVisual(DebuffEff::kBurning); }

void IceDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  RunFor(kPlainIceSeconds);
  ApplyIceEffect();
}

void IceDebuff::InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel) {
  InitDate(rMonster, rDamage);
  ResetDuration(bulletLevel);
}

void IceDebuff::ResetDuration(int bulletLevel) {
  const int seconds =
      SkillDamageManager::Instance()->LevelValue(BulletType::Ice, bulletLevel, kPlainIceSeconds);
  // Restarts the clock as well, so none of the time already served counts towards the new
  // duration.
  RunFor(static_cast<float>(seconds));
}

void IceDebuff::FinishAction() {
  monster->RefreshSpeed();
  HideVisual(DebuffEff::kIce);
}

void IceDebuff::SetIceMaxMode(bool isIceMax) {
  mIsIceMax = isIceMax;
  // Only switching on writes the multiplier; switching off leaves the raised value in place.
  if (isIceMax) mVulnerabilityMultiplier = kStrongIceVulnerability;
}

void IceDebuff::ApplyIceEffect() {
  ShowVisual(DebuffEff::kIce);
  // Comes after the base InitDate has set isWorking, so that the new pace takes this effect into
  // account.
  monster->RefreshSpeed();
}

void FreezeDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  RunFor(kFreezeSeconds);
  ApplyFreezeEffect();
}

void FreezeDebuff::FinishAction() {
  monster->RefreshSpeed();
  HideVisual(DebuffEff::kFreeze);
}

void FreezeDebuff::ApplyFreezeEffect() {
  ShowVisual(DebuffEff::kFreeze);
  monster->RefreshSpeed();
}

void FrozenDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  // Level 1 lasts 1.5 seconds, level 4 lasts 1.5 + 0.9 = 2.4, and from level 6 on the cap of 3
  // holds. The hero's increase is added in RunFor, after the cap, and can go beyond it.
  const float gain = kFrozenSecondsPerLevel * static_cast<float>(mIceMaxLevel - 1);
  RunFor(std::min(kShortestFrozenSeconds + gain, kLongestFrozenSeconds));
  ShowVisual(DebuffEff::kFrozen);
  // Set directly, because this effect is not among those the monster holds and has no SpeedFactor
  // of its own.
  monster->SetSpeed(0);
}

void FrozenDebuff::FinishAction() {
  monster->RefreshSpeed();
  HideVisual(DebuffEff::kFrozen);
}

void AttackSlowDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  RunFor(kDefaultDuration);
}

void AttackSlowDebuff::SetAttackSlowRatio(float slowRatio) {
  mAttackSlowRatio = slowRatio;
  mIsAttackFrozen = slowRatio <= 0;
}

bool AttackSlowDebuff::IsAttackFrozen() const {
  // The monster is null until the first InitDate, so it is checked before it is asked.
  return mIsAttackFrozen || (monster && monster->IsHaveBuff(EDebuffType::Frozen));
}

void VulnerableDebuff::InitDate(Monster& rMonster, int rDamage) {
  SpecialBuff::InitDate(rMonster, rDamage);
  RunFor(kDefaultDuration);
}

}  // namespace Quarrow
