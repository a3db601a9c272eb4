/*
 * Poisons a monster in layers, each with its own tick and lifetime, that deal damage through one
 * shared callback. Both InitDate methods lead to Start, which sets the layer cap and then adds
 * layers up to it. FixedUpdateState steps the layers, drops ended ones and finishes the effect
 * when none is left.
 */
#include "game/battle/monsters/poison_debuff.h"

#include <algorithm>

#include "game/battle/flow/step_timer.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

constexpr float kLayerSeconds = 5;
constexpr float kTickShare = 0.02f;  // Of the poisoning hit's damage.

constexpr int kLayersWithoutRow = 6;
constexpr int kMostLayers = 5;
constexpr int kMostStrongLayers = 10;
constexpr int kTopSpreadLevel = 5;

}  // namespace

void PoisonData::Init(std::function<void()> rAction) {
  mCountTime = 0;
  mTriggerCountTime = 0;
  mDurationTime = kLayerSeconds;
  isWorking = true;
  mAction = std::move(rAction);
}

void PoisonData::FixedUpdateData() {
  if (!isWorking) return;
  // The tick comes before the end, so a layer whose last tick falls on its final step still deals
  // that damage.
  if (TimerFires(mTriggerCountTime, kDebuffTickInterval)) mAction();
  if (TimerFires(mCountTime, mDurationTime)) isWorking = false;
}

void PoisonDebuff::InitDate(Monster& rMonster, int rDamage) { Start(rMonster, rDamage, 1); }

void PoisonDebuff::InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel) {
  const int layers = SkillDamageManager::Instance()->LevelValue(BulletType::Poison, bulletLevel,
                                                                kLayersWithoutRow);
  Start(rMonster, rDamage, layers);
}

void PoisonDebuff::Start(Monster& target, int damage, int layers) {
  SpecialBuff::InitDate(target, damage);
  // The cap must be current before the loop reads it. With 4 layers standing and a cap of 5, a hit
  // worth 3 adds one; older layers keep their own remaining time.
  CalculateHeroPoisonAdd();
  for (int added = 0; added < layers && LayerCount() < mPoisonMaxLevel; ++added) {
    // The callback holds this, so the buff must stay at its address while it has layers.
    mAllPoison.emplace_back().Init([this] { TriggerPoison(); });
  }
  ShowVisual(DebuffEff::kPoison);
}

// Layers that ended together leave one a step.
void PoisonDebuff::FixedUpdateState() {
  for (PoisonData& layer : mAllPoison) layer.FixedUpdateData();
  // Layers are appended and live equally long, so the first is the first to end. An empty list
  // passes the test, and nothing is erased from it.
  if (!std::ranges::all_of(mAllPoison, &PoisonData::isWorking)) {
    mAllPoison.erase(mAllPoison.begin());
  }
  if (mAllPoison.empty()) {
    isWorking = false;
    FinishAction();
  }
}

void PoisonDebuff::FinishAction() { HideVisual(DebuffEff::kPoison); }

int PoisonDebuff::LayerCount() const { return Count(mAllPoison); }

// Ten layers count as level 5, three as level 3.
int PoisonDebuff::GetBulletLevel() const { return std::min(LayerCount(), kTopSpreadLevel); }

void PoisonDebuff::CalculateHeroPoisonAdd() {
  mPoisonMaxLevel = std::max({mIsPoisonMax ? kMostStrongLayers : kMostLayers,
                              HeroCount(kDeepPoison), HeroCount(kBottomlessPoison)});
}

// Runs once for each layer's tick, so damage grows with the layers even without overload. A hit of
// 500 gives 10; three excess layers at a bonus of 0.1 make it 13, other factors being 1. Rounding
// comes last, so fractions survive the multiplications.
void PoisonDebuff::TriggerPoison() {
  const int excessLayers = std::max(LayerCount() - kPoisonOverloadLayers, 0);
  float amount = static_cast<float>(mDamage) * kTickShare;
  amount *= HeroFactor(kPotentPoison);
  amount *= HeroFactor(kVirulentPoison);
  amount *= 1 + HeroBonus(kPoisonOverload) * static_cast<float>(excessLayers);
  monster->DebuffDamage(kType, RoundToInt(amount));
}

}  // namespace Quarrow
