// What the battle tells its heads-up display. The module of the view "GamingPanel" implements this,
// so that the battle need not know any screen.
#pragma once

namespace Quarrow {

class BattleHud {
 public:
  // `rProgress` is the killed share of the current wave, whose index counts from 0.
  virtual void RefreshProgress(float rProgress, int rCurWaveIndex, int rMaxWaveAmount) = 0;
  virtual void RefreshHeroHP() = 0;
  virtual void ShowRed() = 0;          // A monster's attack has reached the hero.
  virtual void OpenUpgradePage() = 0;  // A cleared wave has earned the player a choice.

 protected:
  ~BattleHud() = default;
};

}  // namespace Quarrow
