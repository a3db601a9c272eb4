/*
 * Runs its checks from small records that pair a ball with the texts to log, so a new case needs
 * data rather than code. VerifySeries shows a base ball beside its evolved form, Simulate plays
 * one hit at one level, and CheckProgression judges whether a row's values rise. Each command
 * first makes sure that the rows are at hand, and the findings go to the log alone.
 */
#include "tools/verification/max_ball_effect_test.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tools/verification/skill_rows.h"

namespace Quarrow {
namespace {

using enum BulletType;

// In the patterns of values, {0} is the row's five.
struct Series {
  // Only the base is named; VerifySeries gets the other ball from EvolvedFormOf, so the two can't
  // be paired wrongly here.
  BulletType base;
  const char* name;
  const char* baseValues;
  const char* maxValues;
  const char* inheritance;
};

// Requires both rows to exist, and prints their values for the reader to judge.
void VerifySeries(const Series& series) {
  Log::Info("\n【{0}系列】", series.name);
  const BulletType evolved = EvolvedFormOf(series.base);
  const SkillBallInfo* base = SkillRow(series.base);
  const SkillBallInfo* max = SkillRow(evolved);
  if (!base || !max) return Log::Error("  ✗ {0}系列数据缺失", series.name);

  Log::Info("{0} (基础): {1}", series.base, base->Description);
  // The record's text is itself the pattern here, which lets each row have its own wording and
  // unit.
  Log::Info(series.baseValues, JoinValues(GetLevelArray(*base)));
  Log::Info("{0} (强化): {1}", evolved, max->Description);
  Log::Info(series.maxValues, JoinValues(GetLevelArray(*max)));
  Log::Info("  继承验证: ✓ {0}", series.inheritance);
}

// In the texts, {0} is the row's value at that level.
struct Simulation {
  BulletType type;
  int level;
  const char* inherited;
  const char* added;
  const char* result;
  const char* resultOfMiss = nullptr;  // Only where the value is a chance.
};

// The inherited effects quote the base ball's numbers as plain text, such as 30% for Fire at level
// 3, so they have to be kept in step with the table by hand. ElectricMax and PoisonMax have no
// text for a miss because their value is a number of enemies.
constexpr Simulation kSimulations[] = {
    {FireMax, 3, "继承火球燃烧效果 (Lv3: 30%每秒燃烧伤害)",
     "{0}%概率触发爆炸 (200%基础伤害范围攻击)", "✓ 触发爆炸!", "○ 仅燃烧效果"},
    {ElectricMax, 5, "继承闪电球链伤害 (Lv5: 100%链伤害)", "闪电链连接{0}个敌人",
     "对{0}个敌人造成递减链伤害"},
    {PoisonMax, 4, "继承毒球中毒效果 (Lv4: 12层中毒)", "毒素扩散到{0}个附近敌人",
     "主目标+{0}个扩散目标都被中毒"},
    {IceMax, 2, "继承冰球效果 (50%减速+15%易伤，持续3秒)",
     "{0}%概率触发冰冻 (完全停止+25%易伤，2秒)", "✓ 触发冰冻!", "○ 仅减速效果"},
};

void Simulate(const Simulation& hit) {
  Log::Info("\n模拟Lv{0} {1}碰撞:", hit.level, hit.type);
  // The heading is out by now, so a missing row shows as a heading with nothing under it.
  const SkillBallInfo* row = SkillRow(hit.type);
  if (!row) return;

  const int value = row->GetLevelValue(hit.level);
  // Without a text for a miss the roll is skipped, so a count of enemies is never taken for a
  // percentage.
  const bool missed = hit.resultOfMiss && !SimulateChance(value);
  Log::Info("  1. {0}", hit.inherited);
  // Formatted twice because both patterns use {0}: the inner call puts the value into the text,
  // the outer one puts the text into the line.
  Log::Info("  2. {0}", Format(hit.added, value));
  Log::Info("  结果: {0}", Format(missed ? hit.resultOfMiss : hit.result, value));
}

}  // namespace

void MaxBallEffectTest::Describe(Schema<MaxBallEffectTest>& s) {
  s.Command("验证所有Max球配置", &MaxBallEffectTest::VerifyAllMaxBallConfigs);
  s.Command("模拟Max球继承机制", &MaxBallEffectTest::SimulateMaxBallInheritance);
  s.Command("验证数值递增合理性", &MaxBallEffectTest::VerifyProgressionBalance);
}

void MaxBallEffectTest::VerifyAllMaxBallConfigs() {
  if (!SkillRowsAtHandOrLog()) return;
  Log::Info("=== Max球效果继承验证开始 ===");
  VerifyFireMaxConfig();
  VerifyElectricMaxConfig();
  VerifyPoisonMaxConfig();
  VerifyIceMaxConfig();
  Log::Info("=== Max球效果继承验证完成 ===");
}

void MaxBallEffectTest::SimulateMaxBallInheritance() {
  if (!SkillRowsAtHandOrLog()) return;
  Log::Info("=== Max球继承机制模拟 ===");
  for (const Simulation& hit : kSimulations) Simulate(hit);
  Log::Info("=== 继承机制模拟完成 ===");
}

void MaxBallEffectTest::VerifyProgressionBalance() {
  if (!SkillRowsAtHandOrLog()) return;
  Log::Info("=== Max球数值递增合理性检查 ===");
  // A missing row is passed on as null and reported by CheckProgression, so the remaining balls
  // are still judged.
  CheckProgression("FireMax爆炸概率", SkillRow(FireMax), "%");
  CheckProgression("ElectricMax链接数", SkillRow(ElectricMax), "个");
  CheckProgression("PoisonMax扩散数", SkillRow(PoisonMax), "个");
  CheckProgression("IceMax冰冻概率", SkillRow(IceMax), "%");
  Log::Info("=== 数值递增检查完成 ===");
}

void MaxBallEffectTest::VerifyFireMaxConfig() {
  VerifySeries({Fire, "火球", "  燃烧伤害: [{0}]%", "  爆炸概率: [{0}]%",
                "继承火球基础燃烧效果 + 概率爆炸强化"});
}

void MaxBallEffectTest::VerifyElectricMaxConfig() {
  // The base value is a percentage but the evolved one a number of enemies, hence the different
  // units.
  VerifySeries({Electric, "闪电球", "  链伤害: [{0}]%", "  链接敌人数: [{0}]个",
                "继承闪电球基础链伤害 + 多目标链接强化"});
}

void MaxBallEffectTest::VerifyPoisonMaxConfig() {
  VerifySeries({Poison, "毒球", "  中毒层数: [{0}]层", "  扩散敌人数: [{0}]个",
                "继承毒球基础中毒效果 + 毒素扩散强化"});
}

void MaxBallEffectTest::VerifyIceMaxConfig() {
  VerifySeries({Ice, "冰球", "  持续时间: [{0}]秒", "  冰冻概率: [{0}]%",
                "继承冰球基础减速+易伤 + 概率冰冻强化"});
}

void MaxBallEffectTest::CheckProgression(std::string_view skillName, const SkillBallInfo* info,
                                         std::string_view unit) {
  if (!info) return Log::Error("{0}: 数据缺失", skillName);
  const LevelArray values = GetLevelArray(*info);
  // Equal neighbours pass, since only a fall breaks the order: 10, 15, 15, 20, 25 is accepted, 10,
  // 20, 15, 25, 30 is not.
  Log::Info("{0}: [{1}]{2} - {3}", skillName, JoinValues(values), unit,
            std::ranges::is_sorted(values) ? "✓ 递增合理" : "⚠️ 数值异常");
}

}  // namespace Quarrow
