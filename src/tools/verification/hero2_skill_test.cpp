/*
 * Puts a table of cases to the static rules of Hero2SkillManager and logs each answer that differs
 * from the expected one. The rules are given bullet types at most, so the hero and the level reach
 * them through GameData, where GunnerOnLoan sets them for the length of one case. RunTests goes
 * through the whole table even after a failure, and then logs a single verdict.
 */
#include "tools/verification/hero2_skill_test.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/services/game_data.h"

namespace Quarrow::Test {
namespace {

// Absorbs float rounding, yet stays far below the 0.25 between an attack interval of 1 and one of
// 0.75.
constexpr float kTolerance = 0.01f;

// For as long as it lives, the gunner is the current hero, at that level.
class GunnerOnLoan {
 public:
  // The members' initialisers run before this body, so they have read the old hero and level by
  // the time Store overwrites them.
  explicit GunnerOnLoan(int level) { Store(kGunner, level); }
  ~GunnerOnLoan() { Store(mHero, mLevel); }

 private:
  // The level written is the gunner's even when another hero is put back, as no other hero's level
  // was changed.
  static void Store(int currentHero, int gunnerLevel) {
    GameData::SetCurHeroIndex(currentHero);
    GameData::SetHeroLevel(kGunner, gunnerLevel);
  }

  int mHero = GameData::CurHeroIndex();
  int mLevel = GameData::GetHeroLevel(kGunner);
};

// The types that a check is called with pick the overload: flags must match exactly, numbers only
// within the tolerance.
bool Differ(bool a, bool b) { return a != b; }
bool Differ(float a, float b) { return std::abs(a - b) > kTolerance; }

}  // namespace

void Hero2SkillTest::Hero2SkillTestData::Describe(Schema<Hero2SkillTestData>& s) {
  using Self = Hero2SkillTestData;
  s.Setting("heroLevel", &Self::heroLevel);
  s.Setting("testBulletTypes", &Self::testBulletTypes);
  s.Setting("expectedBarrageSuppression", &Self::expectedBarrageSuppression);
  s.Setting("expectedIsBehaviorFusion", &Self::expectedIsBehaviorFusion);
  s.Setting("expectedDamageMultiplier", &Self::expectedDamageMultiplier);
  s.Setting("expectedTriggerRateMultiplier", &Self::expectedTriggerRateMultiplier);
  s.Setting("expectedAttackIntervalMultiplier", &Self::expectedAttackIntervalMultiplier);
  s.Setting("expectedSpeedBonus", &Self::expectedSpeedBonus);
}

void Hero2SkillTest::Describe(Schema<Hero2SkillTest>& s) {
  s.Setting("testCases", &Hero2SkillTest::testCases);
  s.Command("Run Hero2 Skill Tests", &Hero2SkillTest::RunTests);
  s.Command("Show Hero2 Skill Description", &Hero2SkillTest::ShowSkillDescription);
}

Hero2SkillTest::Hero2SkillTest() {
  using enum BulletType;
  // Values follow the order of the struct's fields. The expected interval falls to 0.75 from level
  // 5, and the speed bonus of 0.4 comes at 9. The last two cases share a level and differ in
  // types: Fire with Penetrate should fuse, Fire with Ice should not.
  testCases = {{3, {Penetrate}, true, false, 1, 1, 1, 0},
               {5, {Normal}, false, false, 1, 1, 0.75f, 0},
               {9, {Normal}, false, false, 1, 1, 0.75f, 0.4f},
               {12, {Fire, Penetrate}, true, true, 2, 1.5f, 0.75f, 0.4f},
               {12, {Fire, Ice}, false, false, 1, 1, 0.75f, 0.4f}};
}

void Hero2SkillTest::RunTests() {
  Log::Info("=== 英雄2技能测试开始 ===");
  bool allPassed = true;
  for (const Hero2SkillTestData& testCase : testCases) {
    std::vector<std::string> types;
    for (const BulletType type : testCase.testBulletTypes) types.push_back(EnumName(type));
    Log::Info("\n--- 测试等级{0}，子弹类型：{1} ---", testCase.heroLevel, Join(types, ","));
    if (!RunSingleTest(testCase)) allPassed = false;
  }
  Log::Info("\n=== 英雄2技能测试完成 ===");
  Log::Info("结果: {0}", allPassed ? "✓ 所有测试通过" : "✗ 存在测试失败");
}

bool Hero2SkillTest::RunSingleTest(const Hero2SkillTestData& testCase) {
  using Rules = Hero2SkillManager;
  // Has to come before the checks, and needs its name: an unnamed object would be destroyed at the
  // end of this statement, and the rules would then see the stored hero again.
  const GunnerOnLoan gunner(testCase.heroLevel);
  const std::vector<BulletType>& types = testCase.testBulletTypes;

  bool passed = true;
  // Notes a failure without returning, so one run reports every rule that is off in this case.
  const auto check = [&passed](std::string_view rule, auto expected, auto actual) {
    if (!Differ(expected, actual)) return;
    Log::Error("{0}测试失败: 期望{1}, 实际{2}", rule, expected, actual);
    passed = false;
  };
  check("弹幕压制", testCase.expectedBarrageSuppression,
        Rules::ShouldTriggerBarrageSuppression(types));
  check("行为融合球识别", testCase.expectedIsBehaviorFusion, Rules::IsBehaviorFusionBall(types));
  check("伤害倍率", testCase.expectedDamageMultiplier,
        Rules::GetBehaviorFusionDamageMultiplier(types));
  check("触发率倍率", testCase.expectedTriggerRateMultiplier,
        Rules::GetBehaviorFusionTriggerRateMultiplier(types));
  // This rule and the next take no types, so the case reaches them through the loan alone.
  check("攻击间隔倍率", testCase.expectedAttackIntervalMultiplier,
        Rules::GetAttackIntervalMultiplier());
  check("速度加成", testCase.expectedSpeedBonus, Rules::GetSpeedBonus());

  if (passed) Log::Info("✓ 测试通过");
  return passed;
}

void Hero2SkillTest::ShowSkillDescription() {
  // Lends the gunner at the level already stored, so only the current hero changes while the text
  // is made.
  const GunnerOnLoan gunner(GameData::GetHeroLevel(kGunner));
  Log::Info(Hero2SkillManager::GetSkillDescription());
}

}  // namespace Quarrow::Test
