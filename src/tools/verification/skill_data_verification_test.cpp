/*
 * Reads the rows of eight ball types and logs their values at levels 1 to 5, keeping them in
 * testResults for the inspector. Two further commands set the laser's and the healing ball's
 * values beside the expected ones and log a verdict. Each command first asks whether the table is
 * at hand, since SkillRow raises outside a running game.
 */
#include "tools/verification/skill_data_verification_test.h"

#include "engine/core/log.h"

namespace Quarrow {
namespace {

using enum BulletType;

constexpr BulletType kListedTypes[] = {Fire, Ice, Electric, Poison, Laser, Heal, Crit, Split};

// The fields that both configurations show first.
Fields Basics(const SkillBallInfo& row) {
  // The field names are held as views, so they must outlive the list, as literals do.
  return {{"名称", row.Name}, {"基础攻击", ToText(row.Attack)}};
}

// The verdict comes from the caller; the two lists are built only to be read side by side, and
// both run from level 1.
void Compare(std::string_view meaning, const SkillBallInfo& row, const LevelArray& expected,
             bool correct) {
  std::vector<std::string> found, wanted;
  for (int level = 1; level <= kCheckedLevels; ++level) {
    found.push_back(Format("Lv{0}: {1}%", level, row.GetLevelValue(level)));
    wanted.push_back(Format("{0}%", At(expected, level - 1)));
  }
  Log::Info("- 各等级{0}: [{1}]", meaning, Join(found, ", "));
  Log::Info("- 期望{0}: [{1}] - {2}", meaning, Join(wanted, ", "), Verdict(correct));
}

}  // namespace

void SkillDataVerificationTest::SkillTestResult::Describe(Schema<SkillTestResult>& s) {
  s.Setting("type", &SkillTestResult::type);
  s.Setting("name", &SkillTestResult::name);
  s.Setting("levelValues", &SkillTestResult::levelValues);
  s.Setting("source", &SkillTestResult::source);
}

void SkillDataVerificationTest::Describe(Schema<SkillDataVerificationTest>& s) {
  using Self = SkillDataVerificationTest;
  s.Setting("testResults", &Self::testResults).Tooltip("最近一次验证的结果");
  s.Command("验证技能数据", &Self::VerifySkillData);
  s.Command("显示激光球配置", &Self::ShowLaserConfig);
  s.Command("显示生命球配置", &Self::ShowHealConfig);
}

void SkillDataVerificationTest::VerifySkillData() {
  if (!SkillRowsAtHandOrLog()) return;
  Log::Info("=== 技能球数据验证开始 ===");
  // Cleared only after the check above, so a call outside a running game leaves the earlier
  // results in place.
  testResults.clear();
  for (const BulletType type : kListedTypes) {
    // Starts out as the result for a missing row: an unknown name and, by the member's default,
    // five zeros as level values.
    SkillTestResult result{.type = type, .name = "未知", .source = "SkillBallData"};
    if (const SkillBallInfo* row = SkillRow(type)) {
      const LevelArray values = GetLevelArray(*row);
      result.name = row->Name;
      result.levelValues.assign(values.begin(), values.end());
      Log::Info("{0} ({1}): [Lv1-5: {2}]", type, row->Name, JoinValues(values));
    } else {
      Log::Warning("{0}: 未找到技能信息", type);
    }
    // Added with or without a row, so testResults keeps one entry for each listed type, in the
    // order of kListedTypes.
    testResults.push_back(std::move(result));
  }
  Log::Info("=== 技能球数据验证完成 ===");
}

void SkillDataVerificationTest::ShowLaserConfig() {
  if (!SkillRowsAtHandOrLog()) return;
  const SkillBallInfo* laser = SkillRow(Laser);
  // Without a row there is nothing to compare, and the command ends without a log line.
  if (!laser) return;
  Fields fields = Basics(*laser);
  fields.emplace_back("等级加成", ToText(laser->LevelUpAddValue));
  Introduce("激光球配置验证:", "- ", fields);
  Compare("数值", *laser, kLaserValues, CheckLaserValues(*laser));
}

void SkillDataVerificationTest::ShowHealConfig() {
  if (!SkillRowsAtHandOrLog()) return;
  const SkillBallInfo* heal = SkillRow(Heal);
  if (!heal) return;
  Introduce("生命球配置验证:", "- ", Basics(*heal));
  Compare("概率", *heal, kHealValues, CheckHealValues(*heal));
}

}  // namespace Quarrow
