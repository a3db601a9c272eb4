// Rates every row of a wave table against a model of the damage that a player deals, and reports to
// the log. It changes nothing in the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/tables/wave_table.h"

namespace Quarrow::GameCore::Manager {

struct WaveBalanceInfo {
  int wave = 0;  // The row's place in its table, from 1.
  int level = 0;
  float expectedPlayerDPS = 0;
  int totalMonsterHP = 0;
  float expectedBattleTime = 0;  // In seconds.
  float balanceRatio = 0;        // The same quotient, held against bounds of its own.
  std::string recommendation;
};

class BalanceValidator final : public Component {
 public:
  static void Describe(Schema<BalanceValidator>& s);

  void ValidateLevel1() { ValidateLevelBalance(1); }
  void ValidateLevel2() { ValidateLevelBalance(2); }
  void ValidateLevel3() { ValidateLevelBalance(3); }
  void GenerateCSVReportToConsole();

  // Unlike a battle, it takes `level` as the table's number, and rates all the rows as one run.
  void ValidateLevelBalance(int level);

  // From wave 2 on, these two need the wave before among the results.
  WaveBalanceInfo ValidateWaveBalance(const MonsterWaveCreateInfo& waveData, int wave,
                                      int level) const;
  std::string GenerateRecommendation(const WaveBalanceInfo& info) const;

  float CalculateExpectedPlayerDPS(int wave, int level) const;

  // Of the entries that have an id, a count and a health. It saturates.
  static int CalculateTotalMonsterHP(const MonsterWaveCreateInfo& waveData);

  static void LogWaveInfo(const WaveBalanceInfo& info);
  void GenerateBalanceReport(int level) const;
  std::string GenerateCSVReport() const;

  bool logDetailedInfo = false;

  float targetBattleTimeMin = 30;
  float targetBattleTimeMax = 90;
  float idealBalanceRatioMin = 25;
  float idealBalanceRatioMax = 75;

  float baseDPS = 15;
  float dpsGrowthRate = 1.8f;
  float heroLevelBonus = 0.2f;
  float skillBallSynergyBonus = 0.3f;

  std::vector<WaveBalanceInfo> validationResults;  // Of the latest validation, in table order.

 private:
  void LogWorstWaves() const;
};

}  // namespace Quarrow::GameCore::Manager
