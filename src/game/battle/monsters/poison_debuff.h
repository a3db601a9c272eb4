// Poison, which builds up in layers. Each layer shows a number every second for five seconds, and
// the effect lasts as long as its layers do.
#pragma once

#include <functional>
#include <vector>

#include "game/battle/monsters/special_buff.h"

namespace Quarrow {

// One layer.
class PoisonData {
 public:
  void Init(std::function<void()> rAction);  // The action is its tick.
  void FixedUpdateData();

  bool isWorking = false;

 private:
  float mCountTime = 0;
  float mTriggerCountTime = 0;
  float mDurationTime = 0;
  std::function<void()> mAction;
};

class PoisonDebuff final : public SpecialBuff {
 public:
  static constexpr EDebuffType kType = EDebuffType::Poisoned;

  // Both add layers, as far as there is room. All layers tick with the latest damage.
  void InitDate(Monster& rMonster, int rDamage) override;
  void InitDateWithLevel(Monster& rMonster, int rDamage, int bulletLevel);
  void FixedUpdateState() override;
  void FinishAction() override;

  // Strong poison has room for more layers, from its next start on.
  void SetPoisonMaxMode(bool isPoisonMax) { mIsPoisonMax = isPoisonMax; }
  bool IsPoisonMax() const { return mIsPoisonMax; }

  int LayerCount() const;
  int GetBulletLevel() const;  // The level at which it spreads: one for each layer, up to five.
  int GetDamage() const { return mDamage; }

 private:
  void Start(Monster& target, int damage, int layers);
  void CalculateHeroPoisonAdd();
  void TriggerPoison();

  std::vector<PoisonData> mAllPoison;  // Oldest first.
  int mPoisonMaxLevel = 0;
  bool mIsPoisonMax = false;
};

}  // namespace Quarrow
