/*
 * Runs the verification tools through their menu commands or as components in a booted world, and
 * compares what they log. For the skill tools a test edits rows of the loaded skill table, runs a
 * command and looks for the lines that must follow. The hero tests check that the player's own
 * hero and level come back afterwards, even after an error. The lightning tests place lines with
 * and without targets and let a monitor run for a while. Expected lines carry the marks of
 * `LogOf`: "! " for an error and "? " for a warning.
 */
#include <map>

#include "engine/graphics/effects/lightning_line.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "game/services/game_data.h"
#include "support/game/skill_rows.h"
#include "tools/verification/hero2_skill_test.h"
#include "tools/verification/lightning_effect_bug_test.h"
#include "tools/verification/skill_ball_damage_test.h"
#include "tools/verification/skill_data_verification_test.h"
#include "tools_world.h"

namespace Quarrow {
namespace {

using enum BulletType;
using Test::Hero2SkillTest;
using Test::LightningEffectBugTest;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class Verification : public testing::Test {
 protected:
  Verification() { world.Boot(); }

  // The row must exist: after `RemoveRow` there is none to refer to.
  static const SkillBallInfo& RowOf(BulletType type) {
    return *SkillDamageManager::Instance()->GetSkillInfoByType(type);
  }
  static void SetLevelValues(BulletType type, const std::vector<int>& values) {
    EditSkillRow(type, [&](SkillBallInfo& row) { row.LevelValues = values; });
  }
  static void RemoveRow(BulletType type) {
    // The row stays in the list, but without its type nothing finds it by type any more.
    EditSkillRow(type, [](SkillBallInfo& row) { row.Type.clear(); });
  }

  // Of whichever tool has that command.
  ToolsWorld::Lines Run(std::string_view menuText) {
    for (const ComponentType* type : RegisteredComponentTypes()) {
      for (const Operation& command : type->description.commands) {
        if (command.name != menuText) continue;
        Component& tool = Object::Create("Tool")->Add(*type);
        return world.LogOf([&] { command.call(WholeOf(tool), nullptr); });
      }
    }
    throw Error("No such command");
  }

  ToolsWorld world;
};

// The marks of a line that finds fault: a logged error or warning, or a cross or warning sign in
// the text.
const auto kComplaint = AnyOf(StartsWith("! "), StartsWith("? "), HasSubstr("✗"), HasSubstr("⚠"));

TEST_F(Verification, PassesTheShippedTableAndReportsOneThatIsWrong) {
  struct Case {
    const char* command;
    BulletType type;
    std::vector<int> values;  // None takes the row out.
    const char* complaint;
  };
  const Case cases[] = {
      {"验证数据源一致性", Laser, {20, 30, 35, 40, 50}, "  ✗ 激光球数值错误"},
      {"验证数据源一致性", Heal, {5, 8, 12, 15}, "  ✗ 生命球数值错误"},
      {"验证数据源一致性", Electric, {}, "!   ✗ 未找到闪电球数据"},
      {"验证数据源一致性", Poison, {}, "!   ✗ 未找到毒素球数据"},
      {"测试冰球配置", Ice, {2, 3, 9, 5, 6}, "    Lv3: 9秒 - 期望: 4秒 - ✗"},
      {"测试冰球配置", Ice, {2, 3, 4, 5, 7}, "  冰球持续时间配置: ✗ 错误"},
      {"测试冰球配置", Ice, {}, "!   ✗ 未找到冰球数据"},
      {"测试冰球配置", IceMax, {11, 15, 20, 25, 30}, "  IceMax冰冻概率配置: ✗ 错误"},
      {"测试冰球配置", IceMax, {}, "!   ✗ 未找到IceMax数据"},
      {"验证所有Max球配置", Fire, {}, "!   ✗ 火球系列数据缺失"},
      {"验证所有Max球配置", PoisonMax, {}, "!   ✗ 毒球系列数据缺失"},
      {"验证数值递增合理性",
       FireMax,
       {10, 15, 12, 20, 25},
       "FireMax爆炸概率: [10, 15, 12, 20, 25]% - ⚠️ 数值异常"},
      {"验证数值递增合理性", ElectricMax, {}, "! ElectricMax链接数: 数据缺失"},
      {"运行测试", Split, {}, "! 未找到Split球配置数据"},
      {"验证技能数据", Crit, {}, "? Crit: 未找到技能信息"},
      {"显示激光球配置",
       Laser,
       {20, 30, 35, 40, 50},
       "- 期望数值: [20%, 30%, 30%, 40%, 50%] - ✗ 错误"},
      {"显示生命球配置", Heal, {5, 8, 12, 15, 21}, "- 期望概率: [5%, 8%, 12%, 15%, 20%] - ✗ 错误"},
  };
  for (const auto& [command, type, values, complaint] : cases) {
    // Undoes the edits of the case before. The untouched table must first pass without complaint,
    // so that the complaint below can only come from the edit.
    LoadShippedSkillRows();
    EXPECT_THAT(Run(command), AllOf(Not(IsEmpty()), Each(Not(kComplaint)))) << command;

    SetLevelValues(type, values);
    // Comes after the values are set, since it clears the type by which the row is picked.
    if (values.empty()) RemoveRow(type);
    EXPECT_THAT(Run(command), Contains(complaint)) << command;
  }
}

TEST_F(Verification, EachCommandReportsTheFiguresItChecksInItsOwnWords) {
  // Gives a row figures and words unlike the shipped ones, so the expected lines can only come
  // from reading the table and not from text fixed in the tool.
  const auto set = [](BulletType type, const char* description, std::vector<int> values) {
    EditSkillRow(type, [&](SkillBallInfo& row) {
      row.ID = 30 + static_cast<int>(type);
      row.Description = description;
      row.LevelValues = values;
    });
  };
  set(Fire, "火", {10, 20, 30, 40, 50});
  set(Electric, "电", {40, 55, 70, 85, 100});
  set(ElectricMax, "强电", {3, 4, 4, 5, 6});
  set(Poison, "毒", {6, 8, 10, 12, 14});
  set(PoisonMax, "强毒", {2, 3, 3, 4, 7});
  const auto id = [](BulletType type) { return RowOf(type).ID; };
  const int rows = Count(SkillDamageManager::Instance()->skillBallInfoList());

  struct Case {
    const char* command;
    std::vector<std::string> lines;
  };
  // The simulations take their figures from particular levels: 6 enemies linked is the fifth value
  // of ElectricMax, 4 enemies poisoned the fourth of PoisonMax, and the 15% chance to freeze the
  // second of IceMax. Other lines may stand between the expected ones, as only their presence is
  // checked.
  const Case cases[] = {
      {"验证数据源一致性",
       {Format("✓ SkillBallData加载成功，共{0}个技能球", rows),
        Format("激光球 (ID: {0}): [20, 30, 30, 40, 50] - 期望: [20, 30, 30, 40, 50]", id(Laser)),
        "  ✓ 激光球数值正确",
        Format("生命球 (ID: {0}): [5, 8, 12, 15, 20] - 期望: [5, 8, 12, 15, 20]", id(Heal)),
        "  ✓ 生命球数值正确", Format("闪电球 (ID: {0}): [40, 55, 70, 85, 100]", id(Electric)),
        "  ✓ 闪电球数据读取成功", Format("毒素球 (ID: {0}): [6, 8, 10, 12, 14]", id(Poison)),
        "  ✓ 毒素球数据读取成功", "=== 数据一致性验证完成 ==="}},
      {"测试冰球配置",
       {"    Lv5: 6秒 - 期望: 6秒 - ✓", "  冰球持续时间配置: ✓ 正确", "    Lv3: 20% 冰冻概率",
        "  IceMax冰冻概率配置: ✓ 正确", "  - 固定易伤15% (伤害增加15%)",
        "  - 冰冻效果: 完全停止+易伤25%+固定2秒", "=== 冰球效果配置测试完成 ==="}},
      {"模拟冰球碰撞效果",
       {"Lv5冰球碰撞:", "  -> 效果持续6秒",
        "Lv5 IceMax碰撞:", "  -> 冰球基础效果: 减速50%+易伤15%，持续6秒",
        "  -> 30%概率触发冰冻: 完全停止+易伤25%+固定2秒", "=== 模拟碰撞效果完成 ==="}},
      {"验证所有Max球配置",
       {"\n【火球系列】", "Fire (基础): 火", "  燃烧伤害: [10, 20, 30, 40, 50]%",
        "\n【闪电球系列】", "Electric (基础): 电", "  链伤害: [40, 55, 70, 85, 100]%",
        "ElectricMax (强化): 强电", "  链接敌人数: [3, 4, 4, 5, 6]个",
        "  继承验证: ✓ 继承闪电球基础链伤害 + 多目标链接强化", "PoisonMax (强化): 强毒",
        "  中毒层数: [6, 8, 10, 12, 14]层", "  扩散敌人数: [2, 3, 3, 4, 7]个",
        "  冰冻概率: [10, 15, 20, 25, 30]%", "=== Max球效果继承验证完成 ==="}},
      {"模拟Max球继承机制",
       {"  2. 闪电链连接6个敌人", "  结果: 对6个敌人造成递减链伤害", "  2. 毒素扩散到4个附近敌人",
        "  结果: 主目标+4个扩散目标都被中毒", "  2. 15%概率触发冰冻 (完全停止+25%易伤，2秒)",
        "=== 继承机制模拟完成 ==="}},
      {"验证数值递增合理性",
       {"ElectricMax链接数: [3, 4, 4, 5, 6]个 - ✓ 递增合理",
        "IceMax冰冻概率: [10, 15, 20, 25, 30]% - ✓ 递增合理", "=== 数值递增检查完成 ==="}},
      {"运行测试",
       {"=== Electric球闪电链伤害测试 ===", "=== Split球分裂小球伤害测试 ===",
        "=== Crit球暴击伤害测试 ==="}},
      {"验证技能数据",
       {Format("Poison ({0}): [Lv1-5: 6, 8, 10, 12, 14]", RowOf(Poison).Name),
        "=== 技能球数据验证完成 ==="}},
  };
  for (const auto& [command, lines] : cases) {
    EXPECT_THAT(Run(command), IsSupersetOf(lines)) << command;
  }
}

TEST_F(Verification, ConfigurationsIntroduceTheirRowsFieldByField) {
  for (const BulletType type : {Laser, Heal, Ice, IceMax}) {
    // The four rows get the same text and numbers, except for the name and ID, which follow the
    // type; a tool that read the wrong row would show there.
    EditSkillRow(type, [type](SkillBallInfo& row) {
      row.ID = 40 + static_cast<int>(type);
      row.Name = Format("{0}球", type);
      row.Description = "说明";
      row.Attack = 60;
      row.LevelUpAddValue = 7;
    });
  }
  const auto id = [&](BulletType type) { return RowOf(type).ID; };

  // Here the lines must match completely and in order, unlike in the test above.
  EXPECT_THAT(Run("显示激光球配置"),
              ElementsAre("激光球配置验证:", "- 名称: Laser球", "- 基础攻击: 60", "- 等级加成: 7",
                          "- 各等级数值: [Lv1: 20%, Lv2: 30%, Lv3: 30%, Lv4: 40%, Lv5: 50%]",
                          "- 期望数值: [20%, 30%, 30%, 40%, 50%] - ✓ 正确"));
  EXPECT_THAT(Run("显示生命球配置"),
              ElementsAre("生命球配置验证:", "- 名称: Heal球", "- 基础攻击: 60",
                          "- 各等级概率: [Lv1: 5%, Lv2: 8%, Lv3: 12%, Lv4: 15%, Lv5: 20%]",
                          "- 期望概率: [5%, 8%, 12%, 15%, 20%] - ✓ 正确"));
  const ToolsWorld::Lines ice = Run("测试冰球配置");
  EXPECT_THAT(std::vector(ice.begin() + 1, ice.begin() + 6),
              ElementsAre(Format("冰球 (ID: {0}):", id(Ice)), "  名称: Ice球", "  描述: 说明",
                          "  持续时间配置:", "    Lv1: 2秒 - 期望: 2秒 - ✓"));
  EXPECT_THAT(std::vector(ice.begin() + 11, ice.begin() + 15),
              ElementsAre(Format("\nIceMax (ID: {0}):", id(IceMax)), "  名称: IceMax球",
                          "  描述: 说明", "  冰冻概率配置:"));
}

TEST_F(Verification, ALevelMayRepeatTheValueBefore) {
  // The second 15 does not exceed the first and still counts as rising; only a drop, such as 12
  // after 15, is reported.
  SetLevelValues(PoisonMax, {10, 15, 15, 20, 25});
  EXPECT_THAT(Run("验证数值递增合理性"),
              Contains("PoisonMax扩散数: [10, 15, 15, 20, 25]个 - ✓ 递增合理"));
}

TEST_F(Verification, SaysSoWhenThereIsNoTableToRead) {
  // The manager is still there but its list is empty, which has an error of its own.
  EditSkillRows([](std::vector<SkillBallInfo>& rows) { rows.clear(); });
  EXPECT_THAT(Run("验证数据源一致性"), ElementsAre("=== iOS数据兼容性验证开始 ===",
                                                   "! SkillDamageManager.skillBallInfoList为空!"));

  // Now the manager itself is gone. The commands then stop with one error about the game not
  // running, except for the damage tests, which log nothing.
  SkillDamageManager::Instance()->Owner().Destroy();
  world.Step();
  EXPECT_THAT(Run("验证数据源一致性"),
              ElementsAre("=== iOS数据兼容性验证开始 ===", "! 只有在游戏运行时才能检查技能球数据"));
  EXPECT_THAT(Run("运行测试"), IsEmpty());
  for (const char* command :
       {"测试冰球配置", "模拟冰球碰撞效果", "验证所有Max球配置", "模拟Max球继承机制",
        "验证数值递增合理性", "验证技能数据", "显示激光球配置", "显示生命球配置"}) {
    EXPECT_THAT(Run(command), ElementsAre("! 只有在游戏运行时才能检查技能球数据")) << command;
  }
}

TEST_F(Verification, SimulationsFollowTheRowsChances) {
  // Chances of 0 and 100 leave nothing to luck, so the random outcomes can be counted: IceMax
  // freezes at four levels and fails at the second.
  SetLevelValues(IceMax, {100, 0, 100, 100, 100});
  SetLevelValues(FireMax, {0, 0, 100, 0, 0});
  SetLevelValues(ElectricMax, {0, 0, 0, 0, 9});
  RemoveRow(PoisonMax);
  RemoveRow(Ice);

  const ToolsWorld::Lines ice = Run("模拟冰球碰撞效果");
  EXPECT_THAT(ice, Contains("  -> 本次模拟: ✓ 触发冰冻 (概率100%)").Times(4));
  EXPECT_THAT(ice, Contains("  -> 本次模拟: ✗ 未触发冰冻 (概率0%)").Times(1));
  // Without an Ice row the duration falls back to 2 seconds at all five levels.
  EXPECT_THAT(ice, Contains("  -> 冰球基础效果: 减速50%+易伤15%，持续2秒").Times(5));

  const ToolsWorld::Lines evolved = Run("模拟Max球继承机制");
  // FireMax explodes because its third level has 100%, ElectricMax reaches the 9 enemies of its
  // fifth, and IceMax only slows because its second has 0%. For PoisonMax the heading still
  // appears, but with its row gone no line may speak of poisoned enemies.
  EXPECT_THAT(evolved, IsSupersetOf({"  结果: ✓ 触发爆炸!", "  结果: 对9个敌人造成递减链伤害",
                                     "\n模拟Lv4 PoisonMax碰撞:", "  结果: ○ 仅减速效果"}));
  EXPECT_THAT(evolved, Each(Not(HasSubstr("中毒"))));
}

TEST_F(Verification, WorksDamageOutOnItsFirstFrameWithHalvesToEven) {
  for (const BulletType type : {Mini, Electric, Split, Crit}) {
    EditSkillRow(type, [](SkillBallInfo& row) {
      row.Attack = 50;
      row.LevelUpAddValue = 25;
      row.LevelValues = {50, 150, 250, 0, 0};
    });
  }
  // The attack has to be set before the first step, for the tool does its sums in that frame.
  world.Add<SkillBallDamageTest>()->heroAttack = 125;
  EXPECT_THAT(
      world.LogOf([&] { world.Step(); }),
      IsSupersetOf({"=== Mini球伤害计算测试 ===", "Mini球 Lv1: 期望伤害 = 125 * 0.50 = 62",
                    "Mini球 Lv5: 期望伤害 = 125 * 1.50 = 188",
                    "Electric球 Lv1: 球体伤害 = 62, 闪电链伤害 = 62 * 0.50 = 31",
                    "Split球 Lv2: 球体伤害 = 94, 分裂小球伤害 = 94 * 1.50 = 141 (表格lv: 150)",
                    "Crit球 Lv3: 基础伤害 = 125, 暴击伤害 = 125 * 2.5x = 312 (表格lv: 250)"}));
}

TEST_F(Verification, KeepsTheSkillDataThatItListed) {
  RemoveRow(Ice);
  const auto tool = world.Add<SkillDataVerificationTest>();
  tool->VerifySkillData();
  // A second run replaces the list, which would otherwise hold 16 entries.
  tool->VerifySkillData();
  ASSERT_EQ(Count(tool->testResults), 8);
  EXPECT_THAT(tool->testResults[0],
              FieldsAre(Fire, RowOf(Fire).Name, RowOf(Fire).LevelValues, "SkillBallData"));
  EXPECT_THAT(tool->testResults[1],
              FieldsAre(Ice, "未知", ElementsAre(0, 0, 0, 0, 0), "SkillBallData"));
}

TEST_F(Verification, HeroCasesRunAtTheirOwnLevelsAndPutThePlayersBack) {
  // Hero index 2 is selected, while the level 7 belongs to index 1, the hero under test. The cases
  // switch both, so both must be checked afterwards.
  GameData::SetCurHeroIndex(2);
  GameData::SetHeroLevel(1, 7);
  const ToolsWorld::Lines log = Run("Run Hero2 Skill Tests");
  EXPECT_THAT(log, Contains("✓ 测试通过").Times(5));
  EXPECT_THAT(log, IsSupersetOf(
                       {"\n--- 测试等级12，子弹类型：Fire,Penetrate ---", "结果: ✓ 所有测试通过"}));
  // The description uses the player's own level, which shows that the last case's level did not
  // stay behind.
  EXPECT_THAT(Run("Show Hero2 Skill Description"), ElementsAre(StartsWith("等级7 - ")));
  EXPECT_EQ(GameData::CurHeroIndex(), 2);
  EXPECT_EQ(GameData::GetHeroLevel(1), 7);
}

TEST_F(Verification, AWrongHeroCaseReportsEachRule) {
  const auto tool = world.Add<Hero2SkillTest>();
  // The expectations left out keep their defaults: false, factors of 1 and a bonus of 0. At level
  // 12 with Split among the balls all six are wrong, and each must be reported, not just the
  // first. The other cases still pass, yet the final verdict is a failure.
  tool->testCases.front() = {.heroLevel = 12, .testBulletTypes = {Fire, Split}};
  EXPECT_THAT(
      world.LogOf([&] { tool->RunTests(); }),
      IsSupersetOf({"! 弹幕压制测试失败: 期望False, 实际True",
                    "! 行为融合球识别测试失败: 期望False, 实际True",
                    "! 伤害倍率测试失败: 期望1, 实际2", "! 触发率倍率测试失败: 期望1, 实际1.5",
                    "! 攻击间隔倍率测试失败: 期望1, 实际0.75", "! 速度加成测试失败: 期望0, 实际0.4",
                    "结果: ✗ 存在测试失败"}));
}

TEST_F(Verification, AHeroFigureMayMissByAHundredthAtMost) {
  const auto tool = world.Add<Hero2SkillTest>();
  for (const auto& [interval, verdict] :
       {std::pair{0.755f, "结果: ✓ 所有测试通过"}, {0.765f, "结果: ✗ 存在测试失败"}}) {
    // The true interval factor is 0.75. 0.755 is off by 0.005 and passes; 0.765 is off by 0.015
    // and fails. The other expected figures are right, so the interval alone decides.
    tool->testCases = {{12, {Fire, Ice}, false, false, 1, 1, interval, 0.4f}};
    EXPECT_THAT(world.LogOf([&] { tool->RunTests(); }), Contains(verdict)) << interval;
  }
}

TEST_F(Verification, ThePlayersHeroIsPutBackAfterAnError) {
  GameData::SetHeroLevel(1, 7);
  // Throws at the first line logged, which breaks the case off midway. The hero and level must
  // then be restored while the error passes through, not by a statement at the end.
  const Log::Listener failing([](const Log::Line&) { throw Error("Interrupted"); });
  EXPECT_THROW(Hero2SkillTest::RunSingleTest({.heroLevel = 3}), Error);
  EXPECT_EQ(GameData::CurHeroIndex(), 0);
  EXPECT_EQ(GameData::GetHeroLevel(1), 7);
}

TEST_F(Verification, TheLightningMonitorJudgesWhatIsLeftAtItsEnd) {
  // Nothing left over is a success, one to four lines are a warning, and five or more an error.
  const std::map<int, std::string> verdicts{{0, "[LightningEffectBugTest] ✅"},
                                            {1, "? [LightningEffectBugTest] ⚠️"},
                                            {4, "? [LightningEffectBugTest] ⚠️"},
                                            {5, "! [LightningEffectBugTest] ❌"}};
  for (const auto& [strays, verdict] : verdicts) {
    const auto monitor = world.Add<LightningEffectBugTest>();
    monitor->testDuration = 2.5f;
    for (int i = 0; i < strays; ++i) {
      // A line without a target is what the monitor counts as stray. Being placed under the
      // monitor's object, the strays vanish with it and do not add to the next case.
      world.Spawn("{LineRenderer: {}, LightningLine: {}}", monitor->Owner());
    }

    // Runs well beyond the 2.5 seconds to show that the monitor stops: the verdict comes once and
    // the strays are reported three times, not once for each second that passes.
    const ToolsWorld::Lines log = world.LogOf([&] { world.RunFor(6); });
    EXPECT_THAT(log, Contains("[LightningEffectBugTest] 开始监控闪电特效，测试时长: 2.5 秒"));
    EXPECT_THAT(log, Contains(StartsWith(verdict)).Times(1));
    EXPECT_THAT(log,
                Contains(HasSubstr(Format("发现 {0} 个目标为空", strays))).Times(strays ? 3 : 0));
    monitor->Owner().Destroy();
    world.Step();
  }
}

TEST_F(Verification, TheLightningMonitorWarnsOfTooManyLinesOnlyWhenAskedToTalk) {
  GameMgr::Instance()->SetCurStatus(EGameStatus::Gaming);
  struct Case {
    int lines;
    bool enableDebugLog;
    int warnings;  // Of too many, one a second.
  };
  // Ten lines are still allowed and eleven are too many. In 1.5 seconds two checks fall due, and
  // with the log switched off the same eleven lines cause no output at all.
  for (const auto [lines, enableDebugLog, warnings] :
       {Case{10, true, 0}, Case{11, true, 2}, Case{11, false, 0}}) {
    SCOPED_TRACE(testing::Message() << lines << " lines, log " << enableDebugLog);
    const auto monitor = world.Add<LightningEffectBugTest>();
    monitor->enableDebugLog = enableDebugLog;
    monitor->testDuration = 1.5f;
    const Ref<Object> target = Object::Create("Target");
    for (int i = 0; i < lines; ++i) {
      const Ref<Object> line = world.Spawn("{LineRenderer: {}, LightningLine: {}}");
      // With a target the line is no stray, so nothing but the number of lines can cause a
      // warning. That number is the manager's, hence the registration.
      line->Get<LightningLine>()->SetTarget(target);
      LightningEffectManager::Instance()->RegisterEffect(line->Get<LightningLine>());
    }

    const ToolsWorld::Lines log = world.LogOf([&] { world.RunFor(2.5f); });
    EXPECT_THAT(
        log, Contains(Format("? [LightningEffectBugTest] 活跃的闪电特效过多: {0}，建议检查清理机制",
                             lines))
                 .Times(warnings));
    if (!enableDebugLog) {
      EXPECT_THAT(log, IsEmpty());
    }
    // The report was asked for, so it is logged even when the debug log is off.
    EXPECT_THAT(world.LogOf([&] { monitor->GetStatusReport(); }),
                Contains(Format("- 管理器活跃数: {0}", lines)));
    // The manager outlives the monitor; its lines have to go, or the next case would start with
    // them.
    LightningEffectManager::Instance()->ClearAllEffects();
    monitor->Owner().Destroy();
    world.Step();
  }
}

TEST_F(Verification, TheLightningMonitorCountsAndClearsLines) {
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> line = world.Spawn("{LineRenderer: {}, LightningLine: {}}");
    // The first line aims at itself, which is enough for a valid target; the other two have none.
    if (i == 0) line->Get<LightningLine>()->SetTarget(line);
  }
  // `Run` makes a new tool each time, so the count covers the lines in the world and not those of
  // one monitor.
  EXPECT_THAT(Run("Get Status Report"),
              IsSupersetOf({"- 总特效数: 3", "- 有效目标: 1", "- 空目标: 2"}));
  EXPECT_THAT(Run("Clear All Lightning Effects"),
              ElementsAre("[LightningEffectBugTest] 手动清理所有闪电特效"));
  // The lines are counted again only after a frame has passed since the clearing.
  world.Step();
  EXPECT_THAT(Run("Get Status Report"), Contains("- 总特效数: 0"));
}

}  // namespace
}  // namespace Quarrow
