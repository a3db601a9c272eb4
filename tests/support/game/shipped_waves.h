// The shipped wave tables, read level by level.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/resources.h"
#include "game/services/tables/wave_table.h"

namespace Quarrow {

// Each level's rows, by its number from 1. A row outside its level's table is never played, and is
// left out.
inline std::map<int, std::vector<MonsterWaveCreateInfo>> ShippedLevels() {
  using Table = MonsterCreateExcelData;
  std::map<int, std::vector<MonsterWaveCreateInfo>> levels;
  for (int number = 1; const auto table = Resources::Load<Table>(Table::PathOf(number)); ++number) {
    for (const MonsterWaveCreateInfo& row : table->MonsterCreateInfos) {
      if ((row.Level - 1) / Table::kLevelsPerTable + 1 == number) levels[row.Level].push_back(row);
    }
  }
  return levels;
}

}  // namespace Quarrow
