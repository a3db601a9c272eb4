/*
 * Runs the clock that the effects share: InitDate and RunFor set it to zero, fixed steps move it
 * on while the effect works, and the step that reaches the duration ends it.
 */
#include "game/battle/monsters/special_buff.h"

#include "engine/scene/game_time.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/monster.h"

namespace Quarrow {

void SpecialBuff::InitDate(Monster& rMonster, int rDamage) {
  mCountTime = 0;
  isWorking = true;
  monster = &rMonster;
  mDamage = rDamage;
}

void SpecialBuff::FixedUpdateState() {
  if (!isWorking) return;
  mCountTime += Time::kFixedStep;
  if (mCountTime < mDurationTime) return;
  isWorking = false;  // First, so that the monster's speed no longer counts this effect.
  FinishAction();
}

void SpecialBuff::CalculateDurationIncrease() {
  const float base = mDurationTime;
  // Both bonuses are shares of the same base, so they add up rather than compound: 0.2 and 0.3
  // turn 3 seconds into 4.5.
  mDurationTime += base * HeroBonus(kLingeringEffects);
  mDurationTime += base * HeroBonus(kEnduringEffects);
}

void SpecialBuff::RunFor(float seconds) {
  mCountTime = 0;
  // Set before the increase, which adds to whatever duration it finds; otherwise each restart
  // would lengthen the last one.
  mDurationTime = seconds;
  CalculateDurationIncrease();
}

void SpecialBuff::ShowVisual(int index) const {
  if (const Ref<DebuffEff> holder = monster->DebuffEff()) holder->PlayEffect(index);
}

void SpecialBuff::HideVisual(int index) const {
  if (const Ref<DebuffEff> holder = monster->DebuffEff()) holder->StopEffect(index);
}

}  // namespace Quarrow
