#include "game/services/tables/wave_table.h"

#include "engine/core/text.h"

namespace Quarrow {
namespace {

// Each stays an object until it falls, and a wave ends only when all have entered.
constexpr int kMostMonsters = 1000;

// Seconds: more than a day, for a wave that is meant to wait until its monsters have fallen. Far
// beyond that, the wait could never end: a timer that adds up fixed steps in a float stops growing.
constexpr float kLongestWait = 100'000;

// A monster enters alive, with 1 health at least; one without attack still costs the hero 1 a hit.
constexpr int kMostMonsterHealth = 10'000'000;
constexpr int kLargestMonsterAttack = 100'000;

constexpr int kLargestIncome = 1'000'000;

}  // namespace

// Without an id, or without the health and attack of one, no monster could come, and the wave would
// stand for ever. An id without its own health and attack would be left out of the wave.
void MonsterWaveCreateInfo::Describe(Schema<MonsterWaveCreateInfo>& s) {
  s.Setting("Level", &MonsterWaveCreateInfo::Level);
  s.Setting("MonsterAmount", &MonsterWaveCreateInfo::MonsterAmount).Limits(1, kMostMonsters);
  s.Setting("NextWaveTime", &MonsterWaveCreateInfo::NextWaveTime).Limits(0, kLongestWait);
  s.Setting("CreateMonsterId", &MonsterWaveCreateInfo::CreateMonsterId).Required();
  s.Setting("CreateMonsterCount", &MonsterWaveCreateInfo::CreateMonsterCount)
      .Limits(0, kMostMonsters);
  s.Setting("CreateMonsterHp", &MonsterWaveCreateInfo::CreateMonsterHp)
      .Limits(1, kMostMonsterHealth)
      .Required()
      .AsLongAs("CreateMonsterId");
  s.Setting("CreateMonsterAttack", &MonsterWaveCreateInfo::CreateMonsterAttack)
      .Limits(0, kLargestMonsterAttack)
      .Required()
      .AsLongAs("CreateMonsterId");
  s.Setting("WaveGoldCoinIncome", &MonsterWaveCreateInfo::WaveGoldCoinIncome)
      .Limits(0, kLargestIncome);
  s.Setting("WaveDiamondIncome", &MonsterWaveCreateInfo::WaveDiamondIncome)
      .Limits(0, kLargestIncome);
}

std::string MonsterCreateExcelData::PathOf(int tableNumber) {
  return Format("Excels/MonsterCreateData{0}", tableNumber);
}

void MonsterCreateExcelData::Describe(Schema<MonsterCreateExcelData>& s) {
  s.Setting("MonsterCreateInfos", &MonsterCreateExcelData::MonsterCreateInfos);
}

}  // namespace Quarrow
