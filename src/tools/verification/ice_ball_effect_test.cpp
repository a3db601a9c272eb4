/*
 * Logs what two rows of the skill-ball table hold at each checked level, and holds the values
 * against expected lists. The second command tells the story of a hit at each level instead. In
 * that story the slowing and the added damage are fixed text, while durations and chances are read
 * from the rows. Both commands stop at once if the rows aren't at hand.
 */
#include "tools/verification/ice_ball_effect_test.h"

#include "engine/core/log.h"
#include "tools/verification/skill_rows.h"

namespace Quarrow {
namespace {

// Stands in for the duration in the IceMax story when there is no Ice row to read it from.
constexpr int kSecondsWithoutIceRow = 2;

// None of these numbers is read from the table, so a change to the rows has to be repeated here.
constexpr const char* kExplanation[] = {
    "\n=== 冰球效果机制说明 ===",
    "冰球 (Ice):",
    "  - 100%概率触发",
    "  - 固定减速50% (速度变为0.5倍)",
    "  - 固定易伤15% (伤害增加15%)",
    "  - 持续时间: 2,3,4,5,6秒 (按等级)",
    "  - 重复碰撞重置持续时间",
    "",
    "IceMax (冰球强化):",
    "  - 继承冰球基础效果",
    "  - 额外N%概率触发冰冻 (10,15,20,25,30%)",
    "  - 冰冻效果: 完全停止+易伤25%+固定2秒",
};

void IntroduceRow(std::string_view title, const SkillBallInfo& row) {
  Introduce(Format("{0} (ID: {1}):", title, row.ID), "  ",
            {{"名称", row.Name}, {"描述", row.Description}});
}

// A missing row ends only this half; the freeze chances are still checked.
void CheckDurations() {
  const SkillBallInfo* ice = SkillRow(BulletType::Ice);
  if (!ice) return Log::Error("  ✗ 未找到冰球数据");

  IntroduceRow("冰球", *ice);
  Log::Info("  持续时间配置:");
  for (int level = 1; level <= kCheckedLevels; ++level) {
    const int seconds = ice->GetLevelValue(level);
    // Levels count from 1 and the list from 0, so level 3 is held against entry 2.
    const int expected = At(kIceDurations, level - 1);
    Log::Info("    Lv{0}: {1}秒 - 期望: {2}秒 - {3}", level, seconds, expected,
              seconds == expected ? "✓" : "✗");
  }
  Log::Info("  冰球持续时间配置: {0}", Verdict(GetLevelArray(*ice) == kIceDurations));
}

void CheckFreezeChances() {
  const SkillBallInfo* iceMax = SkillRow(BulletType::IceMax);
  if (!iceMax) return Log::Error("  ✗ 未找到IceMax数据");

  IntroduceRow("\nIceMax", *iceMax);
  Log::Info("  冰冻概率配置:");
  for (int level = 1; level <= kCheckedLevels; ++level) {
    Log::Info("    Lv{0}: {1}% 冰冻概率", level, iceMax->GetLevelValue(level));
  }
  // The lines above carry no marks of their own: on a failure, the printed chances have to be
  // compared with the expected list to find the level.
  Log::Info("  IceMax冰冻概率配置: {0}", Verdict(GetLevelArray(*iceMax) == kFreezeChances));
}

}  // namespace

void IceBallEffectTest::Describe(Schema<IceBallEffectTest>& s) {
  s.Command("测试冰球配置", &IceBallEffectTest::TestIceBallConfig);
  s.Command("模拟冰球碰撞效果", &IceBallEffectTest::SimulateIceCollision);
}

void IceBallEffectTest::TestIceBallConfig() {
  if (!SkillRowsAtHandOrLog()) return;
  Log::Info("=== 冰球效果配置测试开始 ===");
  CheckDurations();
  CheckFreezeChances();
  for (const char* line : kExplanation) Log::Info(line);
  Log::Info("=== 冰球效果配置测试完成 ===");
}

void IceBallEffectTest::SimulateIceCollision() {
  if (!SkillRowsAtHandOrLog()) return;
  const SkillBallInfo* ice = SkillRow(BulletType::Ice);
  const SkillBallInfo* iceMax = SkillRow(BulletType::IceMax);

  Log::Info("=== 模拟冰球碰撞效果 ===");
  // The row is tested in the loop's condition, so without it this part logs just its heading and
  // the IceMax part still follows.
  for (int level = 1; ice && level <= kCheckedLevels; ++level) {
    Log::Info("Lv{0}冰球碰撞:", level);
    Log::Info("  -> 怪物被减速50% (速度: 1.0 → 0.5)");
    Log::Info("  -> 怪物受易伤15% (伤害倍率: 1.0 → 1.15)");
    Log::Info("  -> 效果持续{0}秒", ice->GetLevelValue(level));
  }

  Log::Info("\n=== 模拟IceMax碰撞效果 ===");
  // The chance comes from the IceMax row, but the inherited duration comes from the Ice row at the
  // same level.
  for (int level = 1; iceMax && level <= kCheckedLevels; ++level) {
    const int chance = iceMax->GetLevelValue(level);
    Log::Info("Lv{0} IceMax碰撞:", level);
    Log::Info("  -> 冰球基础效果: 减速50%+易伤15%，持续{0}秒",
              ice ? ice->GetLevelValue(level) : kSecondsWithoutIceRow);
    Log::Info("  -> {0}%概率触发冰冻: 完全停止+易伤25%+固定2秒", chance);
    // The answer only picks the text shown; it says nothing about whether the configured chance is
    // right.
    Log::Info("  -> 本次模拟: {0} (概率{1}%)",
              SimulateChance(chance) ? "✓ 触发冰冻" : "✗ 未触发冰冻", chance);
  }
  Log::Info("=== 模拟碰撞效果完成 ===");
}

}  // namespace Quarrow
