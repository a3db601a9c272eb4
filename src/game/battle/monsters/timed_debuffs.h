// The status effects that last for a set time: burning, the kinds of cold, and two that no ball
// causes but that a monster knows how to bear.
#pragma once

#include "game/battle/monsters/special_buff.h"

namespace Quarrow {

// Shows a number every second.
class BurningDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::Burning;

  // Starting again keeps the rhythm of the ticks.
  void InitDate(Monster& rMonster, int rDamage) override;
  void InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel);
  void FixedUpdateState() override;
  void FinishAction() override;

 private:
  float mBurningTriggerTime = 0;
  int mBurningDamagePerSecond = 0;
};

// Halves the monster's pace, and makes it take more damage.
class IceDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::Ice;

  void InitDate(Monster& rMonster, int rDamage) override;
  void InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel);
  void ResetDuration(int bulletLevel);
  void FinishAction() override;

  void SetIceMaxMode(bool isIceMax);  // Strong ice stays as harsh for as long as it lasts.
  bool IsIceMax() const { return mIsIceMax; }

  float SpeedFactor() const override { return mSlowEffect; }
  float GetVulnerabilityMultiplier() const { return mVulnerabilityMultiplier; }

 private:
  void ApplyIceEffect();

  float mSlowEffect = 0.5f;
  float mVulnerabilityMultiplier = 1.15f;
  bool mIsIceMax = false;
};

// Stops the monster's walk, though not its attacks, and makes it take more damage.
class FreezeDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::Frozen;

  void InitDate(Monster& rMonster, int rDamage) override;
  void InitDateWithLevel(Monster& rMonster, int rDamage, int) { InitDate(rMonster, rDamage); }
  void FinishAction() override;

  float SpeedFactor() const override { return 0; }
  float GetVulnerabilityMultiplier() const { return mVulnerabilityMultiplier; }

 private:
  void ApplyFreezeEffect();

  float mVulnerabilityMultiplier = 1.25f;
};

// A freeze that lasts longer with the ball's level. No monster holds one: whoever starts it steps
// it.
class FrozenDebuff final : public SpecialBuff {
 public:
  void InitDate(Monster& rMonster, int rDamage) override;
  void FinishAction() override;

  void SetIceMaxLevel(int level) { mIceMaxLevel = level; }

 private:
  int mIceMaxLevel = 1;
};

class AttackSlowDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::AttackSlow;

  void InitDate(Monster& rMonster, int rDamage) override;

  void SetAttackSlowRatio(float slowRatio);  // At 0 or below, the attacks stop.
  float GetAttackSpeedMultiplier() const { return mAttackSlowRatio; }
  bool IsAttackFrozen() const;

 private:
  float mAttackSlowRatio = 0.6f;
  bool mIsAttackFrozen = false;
};

class VulnerableDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::Vulnerable;

  void InitDate(Monster& rMonster, int rDamage) override;

  void SetDamageMultiplier(float multiplier) { mDamageMultiplier = multiplier; }
  float GetDamageMultiplier() const { return mDamageMultiplier; }

 private:
  float mDamageMultiplier = 1.15f;
};

}  // namespace Quarrow
