// The wave tables: one row for each wave, in the order they enter, and ten levels to a table.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace Quarrow {

struct MonsterWaveCreateInfo {
  static void Describe(Schema<MonsterWaveCreateInfo>& s);

  int Level = 0;           // Counted from 1.
  int MonsterAmount = 0;   // Sent in this wave, and the kills that clear it.
  float NextWaveTime = 0;  // Seconds from its last monster's entry to the next wave.

  // Side by side, one entry for each id. Where an id repeats, its first entry counts.
  std::vector<std::string> CreateMonsterId;
  std::vector<int> CreateMonsterCount;
  std::vector<int> CreateMonsterHp;
  std::vector<int> CreateMonsterAttack;

  // Paid at the battle's end, if the wave was cleared.
  int WaveGoldCoinIncome = 0;
  int WaveDiamondIncome = 0;
};

struct MonsterCreateExcelData : Resource {
  static constexpr int kLevelsPerTable = 10;

  static std::string PathOf(int tableNumber);  // Tables are numbered from 1.
  static void Describe(Schema<MonsterCreateExcelData>& s);

  std::vector<MonsterWaveCreateInfo> MonsterCreateInfos;
};

}  // namespace Quarrow
