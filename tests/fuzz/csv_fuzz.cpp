// The input is the wave sheet.
#include <cmath>

#include "fuzz/fuzz_target.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/monsters/wave_csv.h"
#include "support/test_world.h"

namespace Quarrow {

void TryInput(std::string_view input) {
  // The sheet's reader logs whatever is raised, so the parts of it also run bare.
  for (const std::string& cell : ParseCSVLine(input)) SplitArrayString(cell);

  TestWorld world;
  world.WriteContent("CSVs/MonsterCreateCSV.csv", input);
  if (const auto table = MonsterMgr::LoadMonsterDataFromCSV(1)) {
    for (const MonsterWaveCreateInfo& wave : table->MonsterCreateInfos) {
      Require(wave.Level == 1 && std::isfinite(wave.NextWaveTime), "a wave is of use to level 1");
    }
  }
  world.TakeErrors();
}

}  // namespace Quarrow
