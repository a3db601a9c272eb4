#include "game/services/tables/wave_table.h"

#include "engine/core/text.h"

namespace Quarrow {
namespace {

// Each stays an object until it falls, and a wave ends only when all have entered.
constexpr int kMostMonsters = 1000;

}  // namespace

void MonsterWaveCreateInfo::Describe(Schema<MonsterWaveCreateInfo>& s) {
  s.Setting("Level", &MonsterWaveCreateInfo::Level);
  s.Setting("MonsterAmount", &MonsterWaveCreateInfo::MonsterAmount).Limits(1, kMostMonsters);
  s.Setting("NextWaveTime", &MonsterWaveCreateInfo::NextWaveTime);
  s.Setting("CreateMonsterId", &MonsterWaveCreateInfo::CreateMonsterId);
  s.Setting("CreateMonsterCount", &MonsterWaveCreateInfo::CreateMonsterCount);
  s.Setting("CreateMonsterHp", &MonsterWaveCreateInfo::CreateMonsterHp);
  s.Setting("CreateMonsterAttack", &MonsterWaveCreateInfo::CreateMonsterAttack);
  s.Setting("WaveGoldCoinIncome", &MonsterWaveCreateInfo::WaveGoldCoinIncome);
  s.Setting("WaveDiamondIncome", &MonsterWaveCreateInfo::WaveDiamondIncome);
}

std::string MonsterCreateExcelData::PathOf(int tableNumber) {
  return Format("Excels/MonsterCreateData{0}", tableNumber);
}

void MonsterCreateExcelData::Describe(Schema<MonsterCreateExcelData>& s) {
  s.Setting("MonsterCreateInfos", &MonsterCreateExcelData::MonsterCreateInfos);
}

}  // namespace Quarrow
