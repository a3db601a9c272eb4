// Levels that are over in seconds, for tests of what happens between battles.
#pragma once

#include "game/services/tables/wave_table.h"
#include "support/test_world.h"

namespace Quarrow {

inline constexpr int kQuickLevelCoins = 700;
inline constexpr int kQuickLevelDiamonds = 90;

// Replaces the wave tables of the first `levels`: one weak monster each, and no choice.
inline void WriteQuickLevels(TestWorld& world, int levels) {
  using Table = MonsterCreateExcelData;
  const std::string rows = Format(R"(
MonsterCreateInfos:
  - MonsterAmount: 1
    CreateMonsterId: ["1001"]
    CreateMonsterCount: [1]
    CreateMonsterHp: [1]
    CreateMonsterAttack: [1]
    WaveGoldCoinIncome: {0}
    WaveDiamondIncome: {1})",
                                  kQuickLevelCoins, kQuickLevelDiamonds);
  for (int number = 1; (number - 1) * Table::kLevelsPerTable < levels; ++number) {
    world.WriteContent(Table::PathOf(number) + ".yaml", rows);
  }
}

}  // namespace Quarrow
