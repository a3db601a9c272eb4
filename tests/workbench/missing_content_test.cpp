// A battle started without something that it needs, which a designer has emptied or cleared in the
// inspector: while editing, for the next world, or while playing. The battle plays without it, or
// opens its screen with nothing to play, whose pause page leads home. Either way one error names
// what is missing, and nothing is left half made.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/way_out.h"
#include "support/test_world.h"
#include "support/workbench/designer_edits.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A world of the draft, on the menus in play mode, and with the tools in any mode.
std::unique_ptr<TestWorld> Open(Draft& draft, Mode mode) {
  auto world = std::make_unique<TestWorld>(draft.Begin(mode));
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  const auto ready = [mode] {
    return Object::Find(kToolsObject) && (mode == Mode::Edit || IsShown(kStartButton));
  };
  EXPECT_TRUE(world->RunUntil(ready, 10));
  return world;
}

// A change while editing shows only in the next world, so the battle is started in that one.
void TapStart(Draft& draft, Mode mode, std::unique_ptr<TestWorld>& world) {
  if (mode == Mode::Edit) {
    world.reset();
    world = Open(draft, Mode::Play);
  }
  TapOn(*world, kStartButton);
  world->RunFor(3);
}

// As typed into a reference's box: an empty one refers to nothing.
template <class T>
std::function<void(Draft&)> SetTo(std::string_view setting, std::string_view yaml) {
  return [=](Draft& draft) { ChangeIn<T>(draft, setting, yaml); };
}

// The rows as they are now, changed by `edit` and given back as the inspector gives the whole list.
template <class Table, class List>
std::function<void(Draft&)> RowsOf(std::string path, List Table::*rows, std::string_view list,
                                   std::function<void(List&)> edit) {
  return [=](Draft& draft) { EditRows(draft, path, list, rows, edit); };
}

std::function<void(Draft&)> HeroRows(std::function<void(std::vector<HeroInfo>&)> edit) {
  return RowsOf(HeroInfoExcelData::kPath, &HeroInfoExcelData::HeroInfoList, "HeroInfoList",
                std::move(edit));
}

// Level 1's first wave, of no monsters.
constexpr char kNoMonsterWave[] =
    "{Level: 1, MonsterAmount: 0, NextWaveTime: 6, CreateMonsterId: [\"1001\"], "
    "CreateMonsterCount: [16], CreateMonsterHp: [44], CreateMonsterAttack: [12], "
    "WaveGoldCoinIncome: 20, WaveDiamondIncome: 0}";

// The battle screen, with nothing to play: no hero, no ground, no waves, no monster and no ball.
void ExpectAnEmptyBattle() {
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  EXPECT_EQ(OpenScreens(), "GamingPanel");
  EXPECT_EQ(TextAt("GamingPanel/血条/HPTMP"), "0") << "no hero's health";
  const LevelMgr& level = *LevelMgr::Instance();
  EXPECT_FALSE(level.hero);
  EXPECT_TRUE(FindAll<Hero>().empty());
  EXPECT_EQ(level.MaxWaveAmount(), 0);
  EXPECT_EQ(level.Owner().ChildCount(), 0) << "no ground";
  EXPECT_TRUE(MonsterMgr::Instance()->AllMonsters().empty());
  EXPECT_TRUE(ShootManager::Instance()->AllBullets().empty());
  EXPECT_TRUE(FindAll<BaseBullet>().empty());
  EXPECT_FALSE(ShootManager::Instance()->Owner().Get<LineRenderer>()->IsEnabled()) << "aim line";
  const Ref<Object> dots = Object::Find("Dots_ShootManager");
  EXPECT_TRUE(!dots || !dots->IsActive()) << "the aim line's dots";
}

// By the pause page, to the menus.
void GoHome(TestWorld& world) {
  TapOn(world, kPauseButton);
  world.RunFor(1);
  TapOn(world, kHomeButton);
  world.Step();
  EXPECT_EQ(OpenScreens(), "BeginPanel MainPanel");
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::None);
}

struct Case {
  std::string what;
  std::function<void(Draft&)> edit;
  std::vector<std::string> errors;  // A part of each, in order.
};

TEST(MissingContent, WithoutWhatTheHeroOrTheWavesNeedTheBattleScreenOpensEmptyAndLeadsHome) {
  const std::vector<Case> cases{
      {"no hero rows",
       HeroRows([](auto& rows) { rows.clear(); }),
       {"The hero table Excels/HeroInfoData has no rows"}},
      // The store is not to blame for a table without rows.
      {"no hero rows, with the fourth hero chosen",
       [](Draft& draft) {
         GameData::SetCurHeroIndex(3);
         HeroRows([](auto& rows) { rows.clear(); })(draft);
       },
       {"The hero table Excels/HeroInfoData has no rows"}},
      {"no place for the hero", SetTo<LevelMgr>("heroPos", ""), {"LevelMgr.heroPos is not set"}},
      {"an emptied wave table",
       RowsOf(MonsterCreateExcelData::PathOf(1), &MonsterCreateExcelData::MonsterCreateInfos,
              "MonsterCreateInfos",
              std::function([](std::vector<MonsterWaveCreateInfo>& rows) { rows.clear(); })),
       {"The wave table Excels/MonsterCreateData1 is there but has no rows",
        "MonsterCreateData.MonsterCreateInfos is null or empty in LevelMgr.Init"}}};

  for (const Mode mode : kModes) {
    for (const auto& [what, edit, errors] : cases) {
      SCOPED_TRACE(ModeName(mode) + ", " + what);
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      edit(draft);
      TapStart(draft, mode, world);

      ExpectAnEmptyBattle();
      std::vector<testing::Matcher<std::string>> said;
      for (const std::string& error : errors) said.push_back(HasSubstr(error));
      EXPECT_THAT(world->TakeErrors(), testing::ElementsAreArray(said));
      GoHome(*world);
    }
  }
}

// A table that does not load, or a hero template that cannot be set up, as a file gives it: what
// the start made is taken back, and the way out is the same, with one error that names the file
// and line, or what the template lacks. The tables that the menus read have already said so there.
TEST(MissingContent, ATableOrTemplateThatFailsAtTheStartLeavesTheBattleEmptyWithOneError) {
  struct FileCase {
    std::string file, text, error;
  };
  const std::string heroTemplate = "AssetBundles/resources/heroprefabs/Hero_1.yaml";
  const std::string shippedHeroes =
      ReadFile(ShippedContentFolders().front() + "/Excels/HeroInfoData.yaml").value();
  const std::size_t firstHealth = shippedHeroes.find("HpArray: [");
  const std::vector<FileCase> cases{
      {"Excels/MonsterCreateData1.yaml", Format("MonsterCreateInfos:\n  - {0}", kNoMonsterWave),
       "Excels/MonsterCreateData1.yaml:2: MonsterWaveCreateInfo.MonsterAmount lies from 1 to "
       "1000, so it cannot be 0"},
      {"Excels/MonsterInfoData.yaml", "MonsterInfoList:\n  - {ID: \"1001\", Name: [Slime]}",
       "Excels/MonsterInfoData.yaml:2: "},
      {"Excels/HeroInfoData.yaml", "# Line 1.\nHeroInfoList:\n  - {Name: Pip, HpArray: [ten]}",
       "Excels/HeroInfoData.yaml:3: "},
      // The first hero of the shipped table, without levels of health.
      {"Excels/HeroInfoData.yaml",
       shippedHeroes.substr(0, firstHealth) + "HpArray: []" +
           shippedHeroes.substr(shippedHeroes.find('\n', firstHealth)),
       Format(
           "Excels/HeroInfoData.yaml:{0}: HeroInfo.HpArray must hold at least as many entries as "
           "HeroInfo.ATKArray, 15, so it cannot hold 0",
           std::ranges::count(shippedHeroes.substr(0, firstHealth), '\n') + 1)},
      {"Excels/TalentTreeData.yaml", "TalentInfos:\n  - {Index: 1, Type: Luck}",
       "Excels/TalentTreeData.yaml:2: "},
      {"Excels/SkillBallData.yaml", "SkillBallInfoList:\n  - {Type: Normal, MaxLevel: 0}",
       "Excels/SkillBallData.yaml:2: SkillBallInfo."},
      // Found only as the first ball is made, after the hero and the battle screen.
      {"Prefabs/NormalTrail.yaml", "# Line 1.\nTrailRenderer: {time: -1}",
       "Prefabs/NormalTrail.yaml:2: TrailRenderer.time lies from 0 to 10"},
      // Found only as the hero is made, after the ground.
      {heroTemplate, "template: Prefabs/Heroes/Hero", "Animator"},
      {heroTemplate, "children: {Model: {}}",
       "The hero template Hero_1 has no Hero, so the level is not set up"}};

  for (const auto& [file, text, error] : cases) {
    SCOPED_TRACE(file + ": " + text);
    Draft draft;
    auto world = std::make_unique<TestWorld>(draft.Begin(Mode::Play));
    world->WriteContent(file, text);
    GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
    ASSERT_TRUE(
        world->RunUntil([] { return Object::Find(kToolsObject) && IsShown(kStartButton); }, 10));
    world->TakeErrors();
    TapStart(draft, Mode::Play, world);

    ExpectAnEmptyBattle();
    EXPECT_THAT(world->TakeErrors(), ElementsAre(HasSubstr(error)));
    GoHome(*world);
    world->TakeErrors();
  }
}

// A wave table that the draft holds, as the workbench keeps one for the next world, whether the
// designer is editing or playing.
TEST(MissingContent, AWaveTableInTheDraftThatFailsAtTheStartLeavesTheBattleEmptyWithOneError) {
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    draft.KeepAsset(MonsterCreateExcelData::PathOf(1),
                    Node::Parse(Format("MonsterCreateInfos: [{0}]", kNoMonsterWave), "kept"));
    TapStart(draft, mode, world);

    ExpectAnEmptyBattle();
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre(AllOf(HasSubstr("The level is not set up: "),
                                  HasSubstr("Excels/MonsterCreateData1.yaml:"),
                                  HasSubstr("MonsterWaveCreateInfo.MonsterAmount lies from 1"))));
    GoHome(*world);
  }
}

TEST(MissingContent, WithoutGroundALightOrAPlaceToShootFromTheBattlePlaysWithoutIt) {
  struct PlaysCase {
    Case missing;
    bool hasGround = true, monstersCome = true, heroHoldsBalls = true;
  };
  const std::vector<PlaysCase> cases{
      {.missing = {"no ground templates",
                   SetTo<LevelMgr>("allSceneObjs", "[]"),
                   {"LevelMgr.allSceneObjs is empty, so the battle is played without ground"}},
       .hasGround = false},
      {.missing = {"a ground template cleared",
                   SetTo<LevelMgr>("allSceneObjs", "[~, ~]"),
                   {"LevelMgr.allSceneObjs[0] is not set"}},
       .hasGround = false},
      {.missing = {"no light",
                   SetTo<LevelMgr>("mainLight", ""),
                   {"LevelMgr.mainLight is not set"}}},
      {.missing = {"no place for monsters to enter",
                   SetTo<MonsterMgr>("bornPos", ""),
                   {"MonsterMgr.bornPos is not set, so no monster comes"}},
       .monstersCome = false},
      {.missing = {"no place to shoot from",
                   SetTo<ShootManager>("shootPos", ""),
                   {"ShootManager.shootPos is not set, so the hero cannot shoot"}},
       .heroHoldsBalls = false},
      // A name with "_" has the bundle read the id as a number. No wave of level 1 names it.
      {.missing = {
           "a monster row that names no template",
           RowsOf(MonsterInfoExcelData::kPath, &MonsterInfoExcelData::MonsterInfoList,
                  "MonsterInfoList", std::function([](std::vector<MonsterInfo>& rows) {
                    rows.push_back({"boss", "Great_Boss"});
                  })),
           {"The id of the monster Great_Boss is no number: boss", "ID:boss rMonster is null"}}}};

  for (const Mode mode : kModes) {
    for (const auto& [missing, hasGround, monstersCome, heroHoldsBalls] : cases) {
      SCOPED_TRACE(ModeName(mode) + ", " + missing.what);
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      missing.edit(draft);
      TapStart(draft, mode, world);

      EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
      EXPECT_EQ(OpenScreens(), "GamingPanel");
      const LevelMgr& level = *LevelMgr::Instance();
      ASSERT_TRUE(level.hero);
      EXPECT_GT(level.hero->MaxHP(), 0);
      EXPECT_EQ(level.hero->CurHP(), level.hero->MaxHP());
      EXPECT_GT(level.MaxWaveAmount(), 0);
      EXPECT_EQ(level.Owner().ChildCount(), hasGround ? 2 : 0);
      EXPECT_EQ(MonsterMgr::Instance()->GetAliveMonsterCount() > 0, monstersCome);
      EXPECT_EQ(ShootManager::Instance()->AllBullets().empty(), !heroHoldsBalls);
      std::vector<testing::Matcher<std::string>> said;
      for (const std::string& error : missing.errors) said.push_back(HasSubstr(error));
      EXPECT_THAT(world->TakeErrors(), testing::ElementsAreArray(said));
    }
  }
}

TEST(MissingContent, PlacesClearedDuringABattleStopTheShotsOrTheRowsWithOneErrorEach) {
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  TapStart(draft, Mode::Play, world);
  const std::vector<Ref<Monster>> before = MonsterMgr::Instance()->AllMonsters();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(
      std::ranges::any_of(ShootManager::Instance()->AllBullets(),
                          [](const Ref<BaseBullet>& ball) { return ball->Owner().IsActive(); }))
      << "a ball in flight, to come back without the point";

  SetTo<ShootManager>("shootPos", "")(draft);
  SetTo<MonsterMgr>("bornPos", "")(draft);
  world->RunFor(3);

  EXPECT_THAT(world->TakeErrors(),
              testing::UnorderedElementsAre(
                  HasSubstr("ShootManager.shootPos is not set, so the hero cannot shoot"),
                  HasSubstr("MonsterMgr.bornPos is not set, so no monster comes")));
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  for (const Ref<Monster>& monster : MonsterMgr::Instance()->AllMonsters()) {
    EXPECT_TRUE(std::ranges::find(before, monster) != before.end()) << "a row came";
  }
}

// A command run from the inspector, on the first component of its class, as its menu runs it.
void RunCommand(Draft& draft, const ComponentType& type, std::string_view menuText) {
  Ref<Component> tool = FindFirst(type);
  if (!tool) tool = Object::Create(type.description.name)->Add(type);
  const Operation* command = nullptr;
  for (const Operation& one : type.description.commands) {
    if (one.name == menuText) command = &one;
  }
  ASSERT_TRUE(command) << menuText;
  ComponentSubject(*tool, draft).Run(*command);
}

// After an edit that the inspector accepted, a command says what it lacks, in one error.
TEST(MissingContent, ACommandWithoutWhatItReadsSaysWhatIsMissingInOneError) {
  {
    SCOPED_TRACE("the recording's monsters, in a battle without a place to enter");
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
    TapStart(draft, Mode::Play, world);
    SetTo<MonsterMgr>("bornPos", "")(draft);
    world->RunFor(1);
    world->TakeErrors();
    const int before = Count(MonsterMgr::Instance()->AllMonsters());

    RunCommand(draft, ComponentTypeOf<MonsterMgr>(), "投放录制用的怪物");
    world->Step();
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre("MonsterMgr.bornPos is not set, so no monster is dropped for filming"));
    EXPECT_EQ(Count(MonsterMgr::Instance()->AllMonsters()), before);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  }
  {
    // The scene stands still, and its managers have not set themselves up.
    SCOPED_TRACE("the checks of the skill-ball table, while editing");
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
    for (const auto& [tool, menuText, error] :
         {std::tuple{"IceBallEffectTest", "测试冰球配置", "只有在游戏运行时才能检查技能球数据"},
          {"IceBallEffectTest", "模拟冰球碰撞效果", "只有在游戏运行时才能检查技能球数据"},
          {"MaxBallEffectTest", "验证所有Max球配置", "只有在游戏运行时才能检查技能球数据"},
          {"MaxBallEffectTest", "模拟Max球继承机制", "只有在游戏运行时才能检查技能球数据"},
          {"MaxBallEffectTest", "验证数值递增合理性", "只有在游戏运行时才能检查技能球数据"},
          {"SkillDataVerificationTest", "验证技能数据", "只有在游戏运行时才能检查技能球数据"},
          {"SkillDataVerificationTest", "显示激光球配置", "只有在游戏运行时才能检查技能球数据"},
          {"SkillDataVerificationTest", "显示生命球配置", "只有在游戏运行时才能检查技能球数据"},
          {"DataConsistencyTest", "验证数据源一致性", "只有在游戏运行时才能检查技能球数据"}}) {
      SCOPED_TRACE(menuText);
      const auto type = std::ranges::find(
          RegisteredComponentTypes(), std::string_view(tool),
          [](const ComponentType* one) { return std::string_view(one->description.name); });
      ASSERT_NE(type, RegisteredComponentTypes().end());
      RunCommand(draft, **type, menuText);
      world->Step();
      EXPECT_THAT(world->TakeErrors(), ElementsAre(error));
    }
  }
}

}  // namespace
}  // namespace Quarrow::Workbench
