/*
 * Rates the waves of a level by the time a modelled player needs to kill them.
 * ValidateLevelBalance walks the table in order; for each row it divides the monsters' health by
 * the expected damage per second, turns the outcome into advice and appends it to
 * validationResults. The order matters, because the advice for a wave compares its damage with
 * that of the wave before. The summary, the list of worst waves and the CSV text are all drawn
 * from those stored results.
 */
#include "tools/balance/balance_validator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace Quarrow::GameCore::Manager {
namespace {

// Also the mark of a balanced wave: GenerateBalanceReport counts the recommendations that equal
// this text.
constexpr char kBalanced[] = "平衡状态良好";

// The damage model.
constexpr float kLevelStep = 0.15f;
constexpr float kBonusStepsPerWave = 0.5f;
// Reached at wave 30, with half a step per wave.
constexpr float kMostBonusSteps = 15;
constexpr int kFirstLateWave = 5;
constexpr float kLateFactor = 1.5f;
constexpr float kLateFactorStep = 0.2f;

// What a designer may set in the model.
constexpr float kLeastDamage = 0.01f;
constexpr float kMostDamage = 1e6f;
constexpr float kLeastGrowth = 0.01f;
constexpr float kMostGrowth = 10;
constexpr float kMostBonus = 10;

// Of the expected damage, from one wave to the next.
constexpr float kFastestGrowth = 2.5f;
constexpr float kSlowestGrowth = 1.2f;

// Shares of balanced waves.
constexpr float kExcellentShare = 0.8f;
constexpr float kGoodShare = 0.6f;

// Factors on the target times, beyond which a wave is among the worst.
constexpr float kFarTooShort = 0.5f;
constexpr float kFarTooLong = 1.5f;

// A time equal to either bound still counts as inside.
bool LastsOutside(const WaveBalanceInfo& info, float shortest, float longest) {
  return info.expectedBattleTime < shortest || info.expectedBattleTime > longest;
}

bool HasEvenLists(const MonsterWaveCreateInfo& row) {
  return row.CreateMonsterCount.size() == row.CreateMonsterId.size() &&
         row.CreateMonsterHp.size() == row.CreateMonsterId.size();
}

// A share that is not a number fails both comparisons and gets the lowest grade.
const char* GradeOf(float share) {
  if (share >= kExcellentShare) return "★★★ 整体平衡优秀";
  return share >= kGoodShare ? "★★ 整体平衡良好，可进一步优化" : "★ 需要重大调整";
}

}  // namespace

void BalanceValidator::Describe(Schema<BalanceValidator>& s) {
  using Self = BalanceValidator;
  s.Header("验证配置");
  s.Setting("logDetailedInfo", &Self::logDetailedInfo).Tooltip("验证时为每个波次记录一行详情");
  s.Header("目标参数");
  s.Setting("targetBattleTimeMin", &Self::targetBattleTimeMin)
      .Tooltip("秒：预估战斗时间短于此值的波次过短");
  s.Setting("targetBattleTimeMax", &Self::targetBattleTimeMax)
      .Tooltip("秒：预估战斗时间长于此值的波次过长");
  s.Setting("idealBalanceRatioMin", &Self::idealBalanceRatioMin)
      .Tooltip("同样是预估战斗时间，用自己的界限评判：低于此值怪物太脆弱");
  s.Setting("idealBalanceRatioMax", &Self::idealBalanceRatioMax)
      .Tooltip("同样是预估战斗时间，用自己的界限评判：高于此值怪物过于强硬");
  s.Header("玩家伤害预估参数");
  // A wave's battle time is its health divided by the damage, so the damage never reaches 0.
  s.Setting("baseDPS", &Self::baseDPS)
      .Tooltip("每秒伤害，未计任何增长和加成")
      .Limits(kLeastDamage, kMostDamage);
  s.Setting("dpsGrowthRate", &Self::dpsGrowthRate)
      .Tooltip("每过一波的伤害增长倍数")
      .Limits(kLeastGrowth, kMostGrowth);
  s.Setting("heroLevelBonus", &Self::heroLevelBonus)
      .Tooltip("每两波加一次，到第三十波为止")
      .Limits(0, kMostBonus);
  s.Setting("skillBallSynergyBonus", &Self::skillBallSynergyBonus)
      .Tooltip("第五波之后每波加一次")
      .Limits(0, kMostBonus);
  // These commands fill the results that the CSV command below prints, so one of them has to run
  // first.
  s.Command("验证关卡1平衡", &Self::ValidateLevel1);
  s.Command("验证关卡2平衡", &Self::ValidateLevel2);
  s.Command("验证关卡3平衡", &Self::ValidateLevel3);
  s.Command("生成CSV报告", &Self::GenerateCSVReportToConsole);
}

void BalanceValidator::GenerateCSVReportToConsole() {
  if (validationResults.empty()) return Log::Warning("请先运行平衡验证");
  Log::Info("CSV Balance Report:\n{0}", GenerateCSVReport());
}

void BalanceValidator::ValidateLevelBalance(int level) {
  // Cleared before the table is loaded, so that after a failed load the CSV command finds nothing
  // instead of another level's waves.
  validationResults.clear();
  const auto table = Resources::Load<MonsterCreateExcelData>(MonsterCreateExcelData::PathOf(level));
  if (!table) return Log::Error("无法加载关卡 {0} 的怪物数据", level);

  Log::Info("开始验证关卡 {0} 的数值平衡...", level);
  for (const MonsterWaveCreateInfo& row : table->MonsterCreateInfos) {
    // Each result must be stored before the next row is rated: its position gives the next wave
    // its number, and its damage is what that wave is compared with.
    validationResults.push_back(ValidateWaveBalance(row, Count(validationResults) + 1, level));
    if (logDetailedInfo) LogWaveInfo(validationResults.back());
  }
  GenerateBalanceReport(level);
}

WaveBalanceInfo BalanceValidator::ValidateWaveBalance(const MonsterWaveCreateInfo& waveData,
                                                      int wave, int level) const {
  // Uneven lists are reported but do not stop the rating; the surplus entries are left out of the
  // health.
  if (!HasEvenLists(waveData)) {
    Log::Error("波次 {0} 有 {1} 个怪物ID、{2} 个数量和 {3} 个血量，只评估完整的条目", wave,
               Count(waveData.CreateMonsterId), Count(waveData.CreateMonsterCount),
               Count(waveData.CreateMonsterHp));
  }
  WaveBalanceInfo info{.wave = wave,
                       .level = level,
                       .expectedPlayerDPS = CalculateExpectedPlayerDPS(wave, level),
                       .totalMonsterHP = CalculateTotalMonsterHP(waveData)};
  info.expectedBattleTime = static_cast<float>(info.totalMonsterHP) / info.expectedPlayerDPS;
  info.balanceRatio = info.expectedBattleTime;
  // Comes last, as the advice reads the time, ratio and damage set above.
  info.recommendation = GenerateRecommendation(info);
  return info;
}

std::string BalanceValidator::GenerateRecommendation(const WaveBalanceInfo& info) const {
  std::vector<std::string> advice;

  // The percentage is the change in health that just reaches the nearer bound. With bounds of 30
  // and 90, a wave of 15 s needs 30 / 15 - 1 = 100% more, and one of 120 s needs 1 - 90 / 120 =
  // 25% less.
  if (const float time = info.expectedBattleTime; time < targetBattleTimeMin) {
    advice.push_back(Format("战斗时间过短({0:F1}s)，建议增加怪物血量 {1:F0}%", time,
                            (targetBattleTimeMin / time - 1) * 100));
  } else if (time > targetBattleTimeMax) {
    advice.push_back(Format("战斗时间过长({0:F1}s)，建议减少怪物血量 {1:F0}%", time,
                            (1 - targetBattleTimeMax / time) * 100));
  }

  // The ratio is the battle time again, so one wave can collect both kinds of advice. With the
  // default bounds, 20 s is too short and too fragile, 80 s is only too tough, and just 30 to 75 s
  // passes both checks.
  if (const float ratio = info.balanceRatio; ratio < idealBalanceRatioMin) {
    advice.push_back(Format("怪物太脆弱(比例:{0:F1})，考虑增加血量或减少玩家伤害", ratio));
  } else if (ratio > idealBalanceRatioMax) {
    advice.push_back(Format("怪物过于强硬(比例:{0:F1})，考虑减少血量或增加玩家伤害", ratio));
  }

  if (info.wave > 1) {
    // Waves count from 1 and results from 0, so wave 2 looks at index 0.
    const WaveBalanceInfo& previous = At(validationResults, info.wave - 2);
    // Health plays no part in this, and the level's factor cancels out. With the default settings
    // wave 5 deals about 2.9 times the damage of wave 4, as the late factor sets in there, and is
    // therefore reported as growing too fast.
    const float growth = info.expectedPlayerDPS / previous.expectedPlayerDPS;
    if (growth > kFastestGrowth) {
      advice.push_back(Format("DPS增长过快({0:F1}x)，可能导致秒杀", growth));
    } else if (growth < kSlowestGrowth) {
      advice.push_back(Format("DPS增长过慢({0:F1}x)，玩家进步感不足", growth));
    }
  }
  return advice.empty() ? kBalanced : Join(advice, "; ");
}

// All factors multiply. With the default settings, wave 7 of level 2 has growth 1.8^6 = 34.0,
// level 1.15, hero 1 + 3.5 * 0.2 = 1.7, synergy 1 + 0.3 * 2 = 1.6 and late factor 1.5 + 2 * 0.2 =
// 1.9, which turns 15 into about 3,030.
float BalanceValidator::CalculateExpectedPlayerDPS(int wave, int level) const {
  const float growth = std::pow(dpsGrowthRate, static_cast<float>(wave - 1));
  const float levelFactor = 1 + (level - 1) * kLevelStep;
  const float heroFactor =
      1 + std::min(wave * kBonusStepsPerWave, kMostBonusSteps) * heroLevelBonus;
  // Wave 5 itself counts as 0 here: it gets the late factor of 1.5, but no synergy yet.
  const int lateWaves = std::max(wave - kFirstLateWave, 0);
  const float synergy = 1 + skillBallSynergyBonus * lateWaves;
  const float lateFactor = wave < kFirstLateWave ? 1 : kLateFactor + lateWaves * kLateFactorStep;
  return baseDPS * growth * levelFactor * heroFactor * synergy * lateFactor;
}

int BalanceValidator::CalculateTotalMonsterHP(const MonsterWaveCreateInfo& waveData) {
  const std::vector<int>& healths = waveData.CreateMonsterHp;
  const std::vector<int>& counts = waveData.CreateMonsterCount;
  // Entries pair up by index, so the shortest list decides: three ids and healths with two counts
  // give two entries.
  const int entries = std::min({Count(waveData.CreateMonsterId), Count(healths), Count(counts)});
  int total = 0;
  for (int i = 0; i < entries; ++i) {
    total = SaturatingAdd(total, SaturatingMultiply(healths[i], counts[i]));
  }
  return total;
}

void BalanceValidator::LogWaveInfo(const WaveBalanceInfo& info) {
  Log::Info("波次 {0}: DPS={1:F0}, 怪物血量={2}, 预估战斗时间={3:F1}s, 建议={4}", info.wave,
            info.expectedPlayerDPS, info.totalMonsterHP, info.expectedBattleTime,
            info.recommendation);
}

// The two counts need not add up to the total. A wave whose time is on target but which drew other
// advice, such as on damage growth, is in neither.
void BalanceValidator::GenerateBalanceReport(int level) const {
  int good = 0, problems = 0;
  for (const WaveBalanceInfo& info : validationResults) {
    if (info.recommendation == kBalanced) {
      ++good;
    } else if (LastsOutside(info, targetBattleTimeMin, targetBattleTimeMax)) {
      ++problems;
    }
  }
  const int total = Count(validationResults);
  const float share =
      total > 0 ? static_cast<float>(good) / total : std::numeric_limits<float>::quiet_NaN();

  Log::Info("======= 关卡 {0} 平衡验证报告 =======", level);
  Log::Info("总波数: {0}", total);
  Log::Info("平衡良好波数: {0} ({1:F1}%)", good, share * 100);
  Log::Info("存在问题波数: {0}", problems);
  Log::Info(GradeOf(share));
  LogWorstWaves();
  Log::Info("=============================");
}

void BalanceValidator::LogWorstWaves() const {
  // With the default targets, that is below 15 s or above 135 s.
  const auto isAmongWorst = [this](const WaveBalanceInfo& info) {
    return LastsOutside(info, kFarTooShort * targetBattleTimeMin,
                        kFarTooLong * targetBattleTimeMax);
  };
  if (std::ranges::any_of(validationResults, isAmongWorst)) Log::Info("== 最需要调整的波次 ==");
  for (const WaveBalanceInfo& info : validationResults) {
    if (isAmongWorst(info)) Log::Warning("波次 {0}: {1}", info.wave, info.recommendation);
  }
}

std::string BalanceValidator::GenerateCSVReport() const {
  std::string csv = "Wave,Level,Expected_DPS,Monster_HP,Battle_Time,Balance_Ratio,Recommendation\n";
  for (const WaveBalanceInfo& info : validationResults) {
    // The recommendation is quoted to stay one field. None of the advice texts contains a double
    // quote, so nothing is escaped.
    csv += Format("{0},{1},{2:F0},{3},{4:F1},{5:F1},\"{6}\"\n", info.wave, info.level,
                  info.expectedPlayerDPS, info.totalMonsterHP, info.expectedBattleTime,
                  info.balanceRatio, info.recommendation);
  }
  return csv;
}

}  // namespace Quarrow::GameCore::Manager
