/*
 * Feeds monster tables to the balance validator and checks the damage it expects of the player,
 * the advice it gives and the reports it logs. A table is written as level content and then
 * validated, which fills `validationResults`; the balance report, the CSV and the advice on growth
 * read those results, so validation has to come first. Some tests fill the results by hand
 * instead, to reach the edge of a single rule. The expected lines carry the marks that `LogOf`
 * puts before warnings and errors.
 */
#include "tools/balance/balance_validator.h"

#include <limits>

#include "tools_world.h"

namespace Quarrow {
namespace {

using GameCore::Manager::BalanceValidator;
using GameCore::Manager::WaveBalanceInfo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// The validator reads the counts and the health alone; the amount and the attack are any that a
// table may hold. A table gives each id its health, but its counts may run short or long.
MonsterWaveCreateInfo Row(std::vector<int> counts, std::vector<int> healths) {
  return {.MonsterAmount = 1,
          .CreateMonsterId = std::vector<std::string>(healths.size(), "1001"),
          .CreateMonsterCount = counts,
          .CreateMonsterHp = healths,
          .CreateMonsterAttack = std::vector<int>(healths.size(), 1)};
}

class Balance : public testing::Test {
 protected:
  // Writes the rows where the validator looks for that level's table, then returns what validating
  // it logs. The table stays in place, so a later call for the same level reads it again, and the
  // results stay in `validator` for the test to inspect.
  ToolsWorld::Lines Validate(int level, const std::vector<MonsterWaveCreateInfo>& rows) {
    MonsterCreateExcelData table;
    table.MonsterCreateInfos = rows;
    world.WriteContent(MonsterCreateExcelData::PathOf(level) + ".yaml", ToNode(table).ToYaml());
    return world.LogOf([&] { validator->ValidateLevelBalance(level); });
  }

  ToolsWorld::Lines Csv() {
    return world.LogOf([&] { validator->GenerateCSVReportToConsole(); });
  }

  ToolsWorld world;
  Ref<BalanceValidator> validator = world.Add<BalanceValidator>();
};

TEST_F(Balance, ModelsThePlayersDamage) {
  struct Case {
    int wave, level;
    float dps;
  };
  // The last case is the first wave one level higher: 16.5 * 1.15 = 18.975.
  for (auto [wave, level, dps] : {Case{1, 1, 16.5f},
                                  {2, 1, 32.4f},
                                  {4, 1, 122.472f},
                                  {5, 1, 354.294f},
                                  {6, 1, 1002.228f},
                                  {1, 2, 18.975f}}) {
    EXPECT_NEAR(validator->CalculateExpectedPlayerDPS(wave, level), dps, 0.005f) << wave;
  }

  // The hero's bonus stops at fifteen steps.
  validator->dpsGrowthRate = 1;
  validator->skillBallSynergyBonus = 0;
  // With growth and synergy switched off, wave 40 shows the cap on the bonus by itself: 15 * 4 *
  // 8.5 = 510.
  EXPECT_NEAR(validator->CalculateExpectedPlayerDPS(40, 1), 15 * 4 * 8.5f, 0.005f);
}

TEST_F(Balance, AdvisesOnAWavesTimeAndRatio) {
  struct Case {
    int health;
    const char* advice;
  };
  // The first wave of level 1 expects 16.5 damage a second, so 990 health lasts 60 s, 495 lasts 30
  // s and 1650 lasts 100 s. The advised change leads back to the nearer limit of 30 or 90 s: from
  // 20 s that is 50% more health, from 100 s 10% less. At 80 s the time is still allowed, but the
  // ratio is not.
  for (auto [health, advice] : {Case{990, "平衡状态良好"},
                                {495, "平衡状态良好"},  // Exactly the shortest time.
                                {330,
                                 "战斗时间过短(20.0s)，建议增加怪物血量 50%; "
                                 "怪物太脆弱(比例:20.0)，考虑增加血量或减少玩家伤害"},
                                {1320, "怪物过于强硬(比例:80.0)，考虑减少血量或增加玩家伤害"},
                                {1650,
                                 "战斗时间过长(100.0s)，建议减少怪物血量 10%; "
                                 "怪物过于强硬(比例:100.0)，考虑减少血量或增加玩家伤害"}}) {
    EXPECT_EQ(validator->ValidateWaveBalance(Row({1}, {health}), 1, 1).recommendation, advice);
  }
}

TEST_F(Balance, AdvisesOnGrowthFromTheWaveBefore) {
  // Equal health in all five waves leaves the growth of damage to differ. Wave 5 expects 354.294
  // against 122.472 in wave 4, which is 2.9 times. Wave 4 lasts over 120 s and so has other
  // advice; the test therefore only rules out a remark on DPS.
  Validate(1, std::vector(5, Row({1}, {15000})));
  EXPECT_THAT(At(validator->validationResults, 3).recommendation, Not(HasSubstr("DPS")));
  EXPECT_EQ(At(validator->validationResults, 4).recommendation, "DPS增长过快(2.9x)，可能导致秒杀");

  // Without the growth rate wave 2 gains too little. Its health is also far too high, so the
  // remark on growth comes last, behind a semicolon.
  validator->dpsGrowthRate = 1;
  validator->ValidateLevel1();
  EXPECT_THAT(At(validator->validationResults, 1).recommendation,
              testing::EndsWith("; DPS增长过慢(1.1x)，玩家进步感不足"));
}

TEST_F(Balance, ReportsAWholeTableAndThenItsCsv) {
  // Good; too strong, but in time; far too short.
  const std::string tooStrong = "怪物过于强硬(比例:80.0)，考虑减少血量或增加玩家伤害";
  // The advice uses the time before rounding: slightly under 10 s, which needs 201% more health to
  // reach 30 s, where exactly 10 s would need 200%.
  const std::string tooShort =
      "战斗时间过短(10.0s)，建议增加怪物血量 201%; "
      "怪物太脆弱(比例:10.0)，考虑增加血量或减少玩家伤害";
  // The first row holds 2 * 369 + 4 * 100 = 1138 health, 60 s at this level. The second lasts 80
  // s: it is not counted as good, yet not as a problem either, because its time is within the
  // limits.
  EXPECT_THAT(Validate(2, {Row({2, 4}, {369, 100}), Row({1}, {2981}), Row({1}, {725})}),
              ElementsAre("开始验证关卡 2 的数值平衡...", "======= 关卡 2 平衡验证报告 =======",
                          "总波数: 3", "平衡良好波数: 1 (33.3%)", "存在问题波数: 1",
                          "★ 需要重大调整", "== 最需要调整的波次 ==", "? 波次 3: " + tooShort,
                          "============================="));
  // The whole CSV is one logged message, made from the results of the validation above.
  EXPECT_THAT(Csv(), ElementsAre("CSV Balance Report:\n"
                                 "Wave,Level,Expected_DPS,Monster_HP,Battle_Time,Balance_Ratio,"
                                 "Recommendation\n"
                                 "1,2,19,1138,60.0,60.0,\"平衡状态良好\"\n"
                                 "2,2,37,2981,80.0,80.0,\"" +
                                 tooStrong +
                                 "\"\n"
                                 "3,2,73,725,10.0,10.0,\"" +
                                 tooShort + "\"\n"));
}

TEST_F(Balance, GradesByTheShareOfGoodWaves) {
  validator->logDetailedInfo = true;
  EXPECT_THAT(Validate(1, {Row({1}, {990})}),
              IsSupersetOf({"波次 1: DPS=17, 怪物血量=990, 预估战斗时间=60.0s, 建议=平衡状态良好",
                            "★★★ 整体平衡优秀"}));
  // Two good waves of three are 66.7%, the middle grade; the third has no monsters and so no
  // health. The next table has no waves at all, and still gets a grade, the lowest.
  EXPECT_THAT(Validate(2, {Row({1}, {990}), Row({1}, {1980}), Row({0}, {1})}),
              Contains("★★ 整体平衡良好，可进一步优化"));
  EXPECT_THAT(Validate(3, {}), IsSupersetOf({"总波数: 0", "★ 需要重大调整"}));
}

TEST_F(Balance, EachJudgementHasItsBounds) {
  const auto wave = [](float seconds, std::string recommendation = "平衡状态良好") {
    return WaveBalanceInfo{.expectedBattleTime = seconds, .recommendation = recommendation};
  };
  const auto report = [&](std::vector<WaveBalanceInfo> waves) {
    validator->validationResults = std::move(waves);
    return world.LogOf([&] { validator->GenerateBalanceReport(1); });
  };

  // The grade, by the share of good waves.
  struct Grade {
    int good, total;
    const char* line;
  };
  // The top grade starts above 75% and includes 80%; the middle one includes 60% but not 55%. The
  // waves last 60 s alike, so the recommendation text alone decides which are good.
  for (auto [good, total, line] : {Grade{4, 5, "★★★ 整体平衡优秀"},
                                   {3, 4, "★★ 整体平衡良好，可进一步优化"},
                                   {3, 5, "★★ 整体平衡良好，可进一步优化"},
                                   {11, 20, "★ 需要重大调整"}}) {
    std::vector<WaveBalanceInfo> waves(good, wave(60));
    waves.resize(total, wave(60, "怪物过于强硬"));
    EXPECT_THAT(report(waves), Contains(line)) << good << " of " << total;
  }

  // The waves that need it most: below half the shortest time, or above one and a half the longest.
  for (auto [seconds, isWorst] :
       {std::pair{14.9f, true}, {15.1f, false}, {134.9f, false}, {135.1f, true}}) {
    // The limits of 30 and 90 s put the bounds at 15 and 135 s. The wave number was never set,
    // hence wave 0.
    EXPECT_THAT(report({wave(seconds, "太长或太短")}),
                Contains("? 波次 0: 太长或太短").Times(isWorst ? 1 : 0))
        << seconds;
  }

  // The growth from the wave before, between 1.2 and 2.5 times.
  for (auto [growth, advice] : {std::pair{2.55f, "DPS增长过快(2.5x)，可能导致秒杀"},
                                {2.45f, "平衡状态良好"},
                                {1.25f, "平衡状态良好"},
                                {1.15f, "DPS增长过慢(1.1x)，玩家进步感不足"}}) {
    // The wave before is looked up in the results, so it must be there first. The time and ratio
    // of 60 draw no advice of their own. As a float 2.55 lies slightly below its decimal value and
    // prints as 2.5x; 1.15 likewise prints as 1.1x.
    validator->validationResults = {{.wave = 1, .expectedPlayerDPS = 100}};
    const WaveBalanceInfo second{
        .wave = 2, .expectedPlayerDPS = 100 * growth, .expectedBattleTime = 60, .balanceRatio = 60};
    EXPECT_EQ(validator->GenerateRecommendation(second), advice) << growth;
  }
}

TEST_F(Balance, AMissingTableLeavesNothingToReport) {
  Validate(1, {Row({1}, {990})});
  // A failed load must also drop the earlier results, or the CSV would show level 1 again.
  EXPECT_THAT(world.LogOf([&] { validator->ValidateLevelBalance(99); }),
              ElementsAre("! 无法加载关卡 99 的怪物数据"));
  EXPECT_THAT(Csv(), ElementsAre("? 请先运行平衡验证"));
}

TEST_F(Balance, RatesTheCompleteEntriesOfAnUnevenRowAndNeverOverflows) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The most monsters and health that a row may hold.
  const ToolsWorld::Lines log =
      Validate(1, {Row({1000, 1}, {10'000'000, 10'000'000}), Row({2, 3, 4}, {10, 100})});
  EXPECT_THAT(log, Contains(testing::StartsWith("! ")).Times(1));
  EXPECT_THAT(log, Contains(testing::StartsWith("! 波次 2 ")));
  // 1001 monsters of 10,000,000 health make about 10 billion, more than an int holds, so the sum
  // stops at the maximum.
  EXPECT_EQ(At(validator->validationResults, 0).totalMonsterHP, kMost);
  // The third count has no health to go with it and is left out: 2 * 10 + 3 * 100 = 320.
  EXPECT_EQ(At(validator->validationResults, 1).totalMonsterHP, 320);
}

}  // namespace
}  // namespace Quarrow
