// What the tests of the battle's screens share.
#pragma once

#include "game/battle/balls/shoot_manager.h"
#include "game/services/game_data.h"
#include "support/game/battle_world.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"

namespace Quarrow {

inline constexpr char kSpeedButton[] = "GamingPanel/InformationPanel/Speed";
inline constexpr char kPausePage[] = "GamingPanel/PauseGamePage";
inline constexpr char kResumeButton[] = "GamingPanel/PauseGamePage/ContinueBtn";
inline constexpr char kFirstCard[] = "ChoosePanel/Choose/ChooseGroup/Card1";

// Long enough for any screen's animators to come to rest.
inline constexpr float kSettleTime = 1;

// Only the first row's monsters ever come, and none dies: a test counts the kills itself.
inline std::vector<MonsterWaveCreateInfo> IdleWaves(int count, int monstersEach = 1) {
  return std::vector(count, Wave(monstersEach, kForever, BattleWorld::kMonsterHealth));
}

// Counts kills until that many waves have fallen, and leaves the last one's choice open.
inline void ClearWaves(int count) {
  while (BattleWorld::Level().CurWaveIndex() < count) {
    BattleWorld::CloseChoice();
    BattleWorld::Level().LevelProgressGrow();
  }
}

inline void KillHero() { BattleWorld::TheHero().ChangeHP(-BattleWorld::kHeroHealth); }

inline void Pause(BattleWorld& world) {
  TapOn(world, kPauseButton);
  world.RunFor(kSettleTime);
}

}  // namespace Quarrow
