// The base of the status effects on a monster. A monster holds at most one of each kind, steps them
// while the battle runs, and drops one that has stopped working.
#pragma once

namespace Quarrow {

class Monster;

enum class EDebuffType {
  Burning = 0,
  Poisoned = 1,
  Ice = 2,
  Frozen = 3,
  Vulnerable = 4,
  AttackSlow = 5,
};

// Seconds between the numbers of a burn or a poison.
inline constexpr float kDebuffTickInterval = 1;

class SpecialBuff {
 public:
  virtual ~SpecialBuff() = default;

  // Starts the effect, or starts it again.
  virtual void InitDate(Monster& rMonster, int rDamage);
  virtual void FixedUpdateState();
  virtual void FinishAction() {}

  // Lengthens the duration by the current hero's rules.
  void CalculateDurationIncrease();

  // What the effect does to the monster's pace while it works. The slowest effect counts.
  virtual float SpeedFactor() const { return 1; }

  bool isWorking = false;
  Monster* monster = nullptr;  // Owns the effect.

 protected:
  static constexpr float kDefaultDuration = 3;

  // Starts the timer afresh, for `seconds` and whatever the hero adds.
  void RunFor(float seconds);

  // By its index on the monster's holder; nothing when the monster has none.
  void ShowVisual(int index) const;
  void HideVisual(int index) const;

  float mCountTime = 0;
  float mDurationTime = kDefaultDuration;
  int mDamage = 0;
};

}  // namespace Quarrow
