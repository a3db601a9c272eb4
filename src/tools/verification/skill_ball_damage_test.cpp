/*
 * Works out from each row of the worksheet table what a ball and the hit derived from it deal at
 * levels 1 to 5, and logs the sums. RunTest hands each worksheet and the hero's attack to WorkOut,
 * which does the same arithmetic for all of them; a worksheet supplies only the type and the
 * wording. The results go to the log alone and are not compared with anything.
 */
#include "tools/verification/skill_ball_damage_test.h"

#include "engine/core/log.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "tools/verification/skill_rows.h"

namespace Quarrow {
namespace {

// A sum takes: {0} the hero's attack, {1} the ball's share of it, {2} the ball's damage, {3} the
// derived hit's share of that, {4} the derived damage and {5} the row's value.
struct Worksheet {
  BulletType type;
  const char* subject;
  const char* sum;
};

constexpr Worksheet kWorksheets[] = {
    {BulletType::Mini, "伤害计算", "期望伤害 = {0} * {1:F2} = {2}"},
    {BulletType::Electric, "闪电链伤害", "球体伤害 = {2}, 闪电链伤害 = {2} * {3:F2} = {4}"},
    {BulletType::Split, "分裂小球伤害",
     "球体伤害 = {2}, 分裂小球伤害 = {2} * {3:F2} = {4} (表格lv: {5})"},
    {BulletType::Crit, "暴击伤害", "基础伤害 = {2}, 暴击伤害 = {2} * {3:F1}x = {4} (表格lv: {5})"},
};

void WorkOut(const Worksheet& sheet, int heroAttack) {
  const SkillBallInfo* row = SkillRow(sheet.type);
  // A missing row ends this worksheet only; RunTest goes on to the next.
  if (!row) return Log::Error("未找到{0}球配置数据", sheet.type);

  Log::Info("=== {0}球{1}测试 ===", sheet.type, sheet.subject);
  for (int level = 1; level <= kCheckedLevels; ++level) {
    const float ballShare = (row->LevelUpAddValue * (level - 1) + row->Attack) / 100;
    const int ball = RoundToInt(ballShare * heroAttack);
    const int value = row->GetLevelValue(level);
    const float derivedShare = value / 100.f;
    // The share is taken of the rounded ball damage, so the logged figures agree with each other:
    // a ball of 120 and a value of 30 give 0.3 * 120 = 36.
    const int derived = RoundToInt(derivedShare * ball);
    Log::Info("{0}球 Lv{1}: {2}", sheet.type, level,
              Format(sheet.sum, heroAttack, ballShare, ball, derivedShare, derived, value));
  }
}

}  // namespace

void SkillBallDamageTest::Describe(Schema<SkillBallDamageTest>& s) {
  s.Header("测试设置");
  s.Setting("heroAttack", &SkillBallDamageTest::heroAttack).Tooltip("每项伤害计算所用的英雄攻击力");
  s.Command("运行测试", &SkillBallDamageTest::RunTest);
}

void SkillBallDamageTest::RunTest() {
  if (!SkillDamageManager::Instance()) return;
  for (const Worksheet& sheet : kWorksheets) WorkOut(sheet, heroAttack);
}

}  // namespace Quarrow
