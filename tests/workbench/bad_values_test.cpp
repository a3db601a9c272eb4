// Values that a designer can type or drag into the inspector, and that would freeze, exhaust or
// overflow the game if it took them as they stand. Each is entered as the inspector enters it,
// while editing (where it is kept for the next world) and while playing.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/current_hero.h"
#include "game/battle/hero/hero.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/visuals/damage_text.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/battle/visuals/line_dots_painter.h"
#include "game/screens/choice/choice_items.h"
#include "game/screens/guide/circular_mask_raycast.h"
#include "game/screens/guide/guide_mgr.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/heroes/view_hero_panel.h"
#include "game/screens/talents/talent_tree_item.h"
#include "game/services/event_center.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "game/sound/audio_mgr.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/way_out.h"
#include "support/test_world.h"
#include "support/workbench/designer_edits.h"
#include "tools/balance/balance_validator.h"
#include "workbench/subject.h"
#include "workbench/template_stage.h"

namespace Quarrow::Workbench {
namespace {

using GameCore::Manager::BalanceValidator;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A world of the draft in which the game scene has had its first frame.
std::unique_ptr<TestWorld> Open(Draft& draft, Mode mode) {
  auto world = std::make_unique<TestWorld>(draft.Begin(mode));
  EXPECT_TRUE(world->RunUntil([] { return static_cast<bool>(Object::Find(kToolsObject)); }, 5));
  return world;
}

// A table's one list, as the inspector shows it, rewritten by `edit`.
void ChangeTable(Draft& draft, const std::string& path, std::string_view list,
                 const std::function<std::string(std::string)>& edit) {
  const DataAssetKind* kind = DataAssetKindOf(path);
  ASSERT_TRUE(kind) << path;
  AssetSubject subject(*kind, path, draft);
  const std::string rows = edit(subject.Read(*subject.description.FindSetting(list)).ToYaml());
  Change(std::move(subject), list, rows);
}

// The battle of the draft's next world, as the start button begins it. While editing, a change
// only shows in that next world; while playing, in the world where it was made.
void StartBattle(Draft& draft, Mode mode, std::unique_ptr<TestWorld>& world) {
  if (mode == Mode::Edit) {
    world.reset();
    world = Open(draft, Mode::Play);
  }
  GameMgr::Instance()->GameStart();
  world->Step();
}

// Runs `body` for each value in each mode, on a fresh draft and its first world, until one fails.
void ForEachModeAndValue(
    std::initializer_list<const char*> values,
    const std::function<void(Draft&, Mode, std::unique_ptr<TestWorld>&, const char*)>& body) {
  for (const Mode mode : kModes) {
    for (const char* value : values) {
      SCOPED_TRACE(Format("{0} at {1}", ModeName(mode), value));
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      body(draft, mode, world, value);
      // A value that fails may have left something that the next would make worse.
      if (testing::Test::HasFailure()) return;
    }
  }
}

int ShownChildren(const Object& parent) {
  int shown = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) shown += parent.Child(i).IsActive();
  return shown;
}

float PolylineLength(const std::vector<Vec3>& points) {
  float length = 0;
  for (int i = 1; i < Count(points); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

// How a designer enters a value of one setting.
using Entry = std::function<void(Draft&, const std::string& value)>;

template <class T>
Entry InComponent(std::string_view setting) {
  return [setting](Draft& draft, const std::string& value) { ChangeIn<T>(draft, setting, value); };
}

// Into a field of every row of a table: the field, or each number of a list.
Entry InRows(std::string path, std::string_view list, std::string field) {
  return [=](Draft& draft, const std::string& value) {
    ChangeTable(draft, path, list, [&](const std::string& yaml) {
      Node rows = Node::Parse(yaml, "rows");
      for (Node& row : rows.children) {
        for (Node& entry : row.children) {
          if (entry.key != field) continue;
          for (Node& number : entry.IsScalar() ? std::span(&entry, 1) : entry.children) {
            number.text = value;
          }
        }
      }
      return rows.ToYaml();
    });
  };
}

Entry InHeroRows(std::string field) {
  return InRows(HeroInfoExcelData::kPath, "HeroInfoList", std::move(field));
}

// Into a field of every row of a table, as a whole value: a list, or nothing.
Entry AsRowsField(std::string path, std::string_view list, std::string field) {
  return [=](Draft& draft, const std::string& value) {
    ChangeTable(draft, path, list, [&](const std::string& yaml) {
      Node rows = Node::Parse(yaml, "rows");
      for (Node& row : rows.children) {
        for (Node& entry : row.children) {
          if (entry.key != field) continue;
          entry = Node::Parse(value, "value");
          entry.key = field;
        }
      }
      return rows.ToYaml();
    });
  };
}

TEST(BadValues, EachLimitRefusesWhatLiesOutsideItWithAnErrorAndTheGameGoesOn) {
  struct Case {
    const char* setting;  // As the error names it.
    const char* limits;
    Entry enter;
    std::vector<const char*> values;
  };
  const Case cases[] = {
      {"AudioMgr.maxAmount",
       "0 to 200",
       InComponent<AudioMgr>("maxAmount"),
       {"-1", "201", "2147483647", "-2147483648"}},
      {"ShootManager.startBulletNums",
       "1 to 100",
       InComponent<ShootManager>("startBulletNums"),
       {"0", "-1", "101", "100000", "2147483647", "-2147483648"}},
      {"ShootManager.length",
       "0 to 200",
       InComponent<ShootManager>("length"),
       {"-1", "-24", "200.5", "100000", "1e30", "-1e30", "2147483648", "-2147483648"}},
      {"ShootManager.maxReflections",
       "0 to 50",
       InComponent<ShootManager>("maxReflections"),
       {"-1", "51", "2147483647", "-2147483648"}},
      {"LineDotsPainter.spacing",
       "0.01 to 100",
       InComponent<LineDotsPainter>("spacing"),
       {"0", "-1", "1e-30", "100.5", "1e30", "-1e30"}},
      {"MonsterMgr.monsterMoveSpeed",
       "0.1 to 100",
       InComponent<MonsterMgr>("monsterMoveSpeed"),
       {"0", "-1", "0.09", "1e30", "-1e30", "3.4e38"}},
      {"BalanceValidator.baseDPS",
       "0.01 to 1000000",
       InComponent<BalanceValidator>("baseDPS"),
       {"0", "-1", "1e30"}},
      {"BalanceValidator.dpsGrowthRate",
       "0.01 to 10",
       InComponent<BalanceValidator>("dpsGrowthRate"),
       {"0", "-1"}},
      {"BalanceValidator.heroLevelBonus",
       "0 to 10",
       InComponent<BalanceValidator>("heroLevelBonus"),
       {"-1", "1e30"}},
      {"BalanceValidator.skillBallSynergyBonus",
       "0 to 10",
       InComponent<BalanceValidator>("skillBallSynergyBonus"),
       {"-1", "1e30"}},
      {"SkillBallInfo.MaxLevel",
       "1 to 20",
       InRows("Excels/SkillBallData", "SkillBallInfoList", "MaxLevel"),
       {"0", "-1", "21", "1000", "2147483647", "-2147483648"}},
      {"SkillBallInfo.LevelValues",
       "0 to 1000",
       InRows("Excels/SkillBallData", "SkillBallInfoList", "LevelValues"),
       {"-1", "1001", "2147483647", "-2147483648"}},
      {"MonsterWaveCreateInfo.MonsterAmount",
       "1 to 1000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "MonsterAmount"),
       {"0", "-1", "1001", "2147483647", "-2147483648"}},
      // Health, attack, prices, waits and incomes, in every row of their tables.
      {"HeroInfo.HpArray", "1 to 1000000", InHeroRows("HpArray"), {"0", "-1", "-2147483648"}},
      {"HeroInfo.ATKArray", "1 to 100000", InHeroRows("ATKArray"), {"0", "100001"}},
      {"HeroInfo.ArmorArray", "0 to 100000", InHeroRows("ArmorArray"), {"-1", "-1000", "100001"}},
      {"HeroInfo.UpgradeCostArray",
       "0 to 10000000",
       InHeroRows("UpgradeCostArray"),
       {"-1", "-2147483648"}},
      {"TalentTreeItemInfo.AddValue",
       "0 to 10000",
       InRows("Excels/TalentTreeData", "TalentInfos", "AddValue"),
       {"-2147483648", "-1", "10001", "2147483647"}},
      {"TalentTreeItemInfo.UnlockPrice",
       "0 to 10000000",
       InRows("Excels/TalentTreeData", "TalentInfos", "UnlockPrice"),
       {"-1", "2147483647"}},
      {"SkillBallInfo.Attack",
       "0 to 10000",
       InRows("Excels/SkillBallData", "SkillBallInfoList", "Attack"),
       {"-1", "10001", "-2147483648"}},
      {"SkillBallInfo.LevelUpAddValue",
       "0 to 10000",
       InRows("Excels/SkillBallData", "SkillBallInfoList", "LevelUpAddValue"),
       {"-0.5", "10000.5", "1e30"}},
      {"MonsterWaveCreateInfo.NextWaveTime",
       "0 to 100000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "NextWaveTime"),
       {"-1", "100001", "1e30"}},
      {"MonsterWaveCreateInfo.CreateMonsterCount",
       "0 to 1000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterCount"),
       {"-1", "1001"}},
      {"MonsterWaveCreateInfo.CreateMonsterHp",
       "1 to 10000000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterHp"),
       {"0", "-1", "2147483647"}},
      {"MonsterWaveCreateInfo.CreateMonsterAttack",
       "0 to 100000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterAttack"),
       {"-1", "100001"}},
      {"MonsterWaveCreateInfo.WaveGoldCoinIncome",
       "0 to 1000000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "WaveGoldCoinIncome"),
       {"-1", "-2147483648", "1000001"}},
      {"MonsterWaveCreateInfo.WaveDiamondIncome",
       "0 to 1000000",
       InRows("Excels/MonsterCreateData1", "MonsterCreateInfos", "WaveDiamondIncome"),
       {"-1", "2147483647"}},
  };
  for (const Mode mode : kModes) {
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    for (const auto& [setting, limits, enter, values] : cases) {
      for (const char* value : values) {
        SCOPED_TRACE(Format("{0} {1} = {2}", ModeName(mode), setting, value));
        enter(draft, value);
        // The first that gets through stops the test, before a world is built with it.
        ASSERT_THAT(world->TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(Format("{0} lies from {1}", setting, limits)),
                                      HasSubstr(Format("cannot be {0}", value)))));
      }
    }

    // What content gives: 30 sound agents, 5 for music and 10 for hits; 6 balls; a line of 24
    // units straight ahead; and monsters walking in.
    StartBattle(draft, mode, world);
    EXPECT_EQ(Count(FindAll<SoundAgent>()), 45);
    EXPECT_EQ(Count(ShootManager::Instance()->AllBullets()), 6);
    world->RunFor(0.1f);
    const LineRenderer& line = *ShootManager::Instance()->Owner().Get<LineRenderer>();
    EXPECT_NEAR(PolylineLength(line.points), 24, 1e-3f);
    world->RunFor(1);
    EXPECT_FALSE(MonsterMgr::Instance()->AllMonsters().empty());
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

// Aims a little right of straight ahead, so that the balls go on flying into the monsters.
void Aim(TestWorld& world) {
  const Object& shootPos = *ShootManager::Instance()->shootPos;
  const Vec3 ahead = shootPos.Position() + Vec3(1, 0, 10);
  world.Press(Vec2(Camera::Main()->WorldToScreenPoint(ahead)));
  world.Step();
  world.Release();
}

TEST(BadValues, EachRequiredSettingRefusesToBeEmptiedWithAnErrorAndTheGameGoesOn) {
  struct Case {
    const char* setting;  // As the error names it.
    const char* needs;
    Entry enter;
    std::vector<const char*> values;
  };
  constexpr char kNamesSomething[] = "must name something";
  const Case onTheMenus[] = {
      {"AudioMgr.mSoundAgentPrefab",
       kNamesSomething,
       InComponent<AudioMgr>("mSoundAgentPrefab"),
       {"~", ""}},
      {"DamageTextMgr.Prefab", kNamesSomething, InComponent<DamageTextMgr>("Prefab"), {"~"}},
      {"FragmentMgr.cubePrefab", kNamesSomething, InComponent<FragmentMgr>("cubePrefab"), {"~"}},
      {"ShootManager.lightingRenderer",
       kNamesSomething,
       InComponent<ShootManager>("lightingRenderer"),
       {"~"}},
      {"GuideMgr.circularMaskRaycast",
       kNamesSomething,
       InComponent<GuideMgr>("circularMaskRaycast"),
       {"~"}},
      {"GuideMgr.HandUI", kNamesSomething, InComponent<GuideMgr>("HandUI"), {"~"}},
      {"GuideMgr.camera", kNamesSomething, InComponent<GuideMgr>("camera"), {"~"}},
      // One template for each of HitBreak, Smoke and GoldCoin.
      {"EffectMgr.particleEffectPrefabs",
       "must hold at least 3 entries",
       InComponent<EffectMgr>("particleEffectPrefabs"),
       {"[]", "[{template: Eff/HitBreak}, {template: Eff/Smoke}]"}},
      {"EffectMgr.poolEffectPrefabs",
       "must hold at least 3 entries",
       InComponent<EffectMgr>("poolEffectPrefabs"),
       {"[]"}},
      // Without an id, or the health and attack of one, the battle would stand at the wave for
      // ever.
      {"MonsterWaveCreateInfo.CreateMonsterId",
       "must hold at least 1 entry",
       AsRowsField("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterId"),
       {"[]", "~"}},
      {"MonsterWaveCreateInfo.CreateMonsterHp",
       "must hold at least 1 entry",
       AsRowsField("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterHp"),
       {"[]", "~"}},
      {"MonsterWaveCreateInfo.CreateMonsterAttack",
       "must hold at least 1 entry",
       AsRowsField("Excels/MonsterCreateData1", "MonsterCreateInfos", "CreateMonsterAttack"),
       {"[]"}},
  };
  const Case inTheBattle[] = {
      {"Monster.warningObj", kNamesSomething, InComponent<Monster>("warningObj"), {"~"}},
      {"Monster.center", kNamesSomething, InComponent<Monster>("center"), {"~"}},
      {"Monster.model", kNamesSomething, InComponent<Monster>("model"), {"~"}},
      {"BaseBullet.currentBulletType",
       "must hold at least 1 entry",
       InComponent<BaseBullet>("currentBulletType"),
       {"[]"}},
  };
  const auto refuses = [](Draft& draft, TestWorld& world, std::span<const Case> cases) {
    for (const auto& [setting, needs, enter, values] : cases) {
      for (const char* value : values) {
        SCOPED_TRACE(Format("{0} = {1}", setting, value));
        enter(draft, value);
        ASSERT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(Format("{0} {1}", setting, needs))));
      }
    }
  };
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    refuses(draft, *world, onTheMenus);
    if (testing::Test::HasFailure()) return;

    StartBattle(draft, mode, world);
    world->RunFor(1);
    refuses(draft, *world, inTheBattle);
    if (testing::Test::HasFailure()) return;

    // The balls hit, numbers pop up, and the sound agents are all there.
    Aim(*world);
    world->RunFor(3);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
    EXPECT_FALSE(FindAll<DamageText>().empty());
    EXPECT_EQ(Count(FindAll<SoundAgent>()), 45);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

TEST(BadValues, AGuideOverlayWithoutItsMaterialIsDrawnWithoutItsHoleAndSaysSoOnce) {
  // The first visit points the way to the battle, over the begin screen.
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    Change(ComponentSubject(*FindFirst<GuideMgr>()->circularMaskRaycast, draft), "material", "~");
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
    if (mode == Mode::Edit) {
      world.reset();
      world = Open(draft, Mode::Play);
    }
    world->RunFor(1);
    EXPECT_TRUE(GuideMgr::Instance()->circularMaskRaycast->Owner().IsActive());
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre("CircularMaskRaycast.material is not set, so the guide's overlay has "
                            "no hole"));

    GameMgr::Instance()->GameStart();
    world->RunFor(1);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

TEST(BadValues, AnAimLineReachesTwoHundredUnitsAtMostAndGetsAThousandDotsAtMost) {
  // The longest line that the limits allow, at the least spacing, would want 20,000 dots.
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    ChangeIn<LineDotsPainter>(draft, "spacing", "0.01");
    ChangeIn<ShootManager>(draft, "length", "200");
    // While editing, the painter lays the dots of the line as it stands in the scene.
    if (mode == Mode::Edit) {
      world->Step();
      EXPECT_LE(ShownChildren(*Object::Find("Dots_ShootManager")), 1000);
    }
    StartBattle(draft, mode, world);
    world->RunFor(0.1f);

    // The battle shows the aim line, straight ahead, from its start.
    const LineRenderer& line = *ShootManager::Instance()->Owner().Get<LineRenderer>();
    EXPECT_NEAR(PolylineLength(line.points), 200, 1e-2f);
    const Ref<Object> dots = Object::Find("Dots_ShootManager");
    ASSERT_TRUE(dots);
    EXPECT_EQ(ShownChildren(*dots), 1000);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

TEST(BadValues, AnOfferCardShowsTwentyLevelsAtMost) {
  struct Case {
    const char* maxLevel;
    int pips;
  };
  // A top level beyond the limits is refused, and the cards keep the five of the shipped rows.
  for (const Mode mode : kModes) {
    for (const auto [maxLevel, pips] : {Case{"20", 20}, {"1000", 5}, {"2147483647", 5}}) {
      SCOPED_TRACE(Format("{0} at {1}", ModeName(mode), maxLevel));
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      InRows("Excels/SkillBallData", "SkillBallInfoList", "MaxLevel")(draft, maxLevel);
      world->TakeErrors();
      StartBattle(draft, mode, world);
      EventCenter::Broadcast(GameEventType::TriggerChooseCard);
      world->Step();

      const std::vector<Ref<ChooseObj>> cards = FindAll<ChooseObj>();
      ASSERT_EQ(Count(cards), 3);
      for (const Ref<ChooseObj>& card : cards) {
        // The first to fail stops the test, where a card with more pips could hang it.
        ASSERT_EQ(card->showLevelParent->ChildCount(), pips);
        EXPECT_EQ(ShownChildren(*card->showLevelParent), pips);
      }
    }
  }
}

TEST(BadValues, TheGroundStillScrollsUnderTheCameraAtAnyMonsterSpeed) {
  // The fastest that the limits allow, and two beyond them, which leave the shipped speed.
  ForEachModeAndValue(
      {"100", "1e30", "3.4e38"},
      [](Draft& draft, Mode mode, std::unique_ptr<TestWorld>& world, const char* speed) {
        ChangeIn<MonsterMgr>(draft, "monsterMoveSpeed", speed);
        world->TakeErrors();
        StartBattle(draft, mode, world);
        const Object& ground = LevelMgr::Instance()->Owner();
        const float before = ground.Position().z;
        world->RunFor(1);

        const float moved = ground.Position().z - before;
        EXPECT_TRUE(std::isfinite(moved));
        EXPECT_NE(moved, 0);
        ASSERT_EQ(ground.ChildCount(), 2);
        for (int tile = 0; tile < 2; ++tile) {
          // Two tiles of 38 units, leapfrogging so that one always lies under the hero.
          EXPECT_LT(std::abs(ground.Child(tile).Position().z), 2 * 38.f);
        }
      });
}

// An entry outside the limits in a file fails as any other mistake in it does.
TEST(BadValues, ContentOutsideTheLimitsIsAnErrorWithFileAndLine) {
  struct Case {
    const char *line, *complaint;
  };
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  for (const auto [line, complaint] :
       {Case{"ShootManager: {startBulletNums: 100000}",
             "ShootManager.startBulletNums lies from 1 to 100, so it cannot be 100000"},
        {"TrailRenderer: {time: 1e30}",
         "TrailRenderer.time lies from 0 to 10, so it cannot be 1e30"},
        {"AudioMgr: {maxAmount: 2147483647}", "AudioMgr.maxAmount lies from 0 to 200"}}) {
    world->WriteContent("Prefabs/Bad.yaml", std::string("# Line 1.\n") + line);
    EXPECT_THAT([] { Resources::LoadTemplate("Prefabs/Bad"); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("Prefabs/Bad.yaml:2: "), HasSubstr(complaint))));
  }
  world->WriteContent("Excels/Skills.yaml",
                      "SkillBallInfoList:\n  - {Type: Fire, MaxLevel: 5}\n  - {MaxLevel: 0}");
  EXPECT_THAT([] { Resources::Load<SkillBallExcelData>("Excels/Skills"); },
              testing::ThrowsMessage<ContentError>(
                  HasSubstr("Excels/Skills.yaml:3: SkillBallInfo.MaxLevel lies from 1 to 20")));
}

// So does a template or list that the game needs, given empty.
TEST(BadValues, ContentWithoutWhatIsRequiredIsAnErrorWithFileAndLine) {
  struct Case {
    const char *text, *complaint;
  };
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  for (const auto [text, complaint] :
       {Case{"FragmentMgr: {cubePrefab: ~}",
             ":2: FragmentMgr.cubePrefab must name something, so it cannot be empty"},
        {"AudioMgr:\n  maxAmount: 10\n  mSoundAgentPrefab:",
         ":4: AudioMgr.mSoundAgentPrefab must name something"},
        {"EffectMgr:\n  particleEffectLifetime: 1\n  particleEffectPrefabs: [{template: "
         "Eff/Smoke}]",
         ":4: EffectMgr.particleEffectPrefabs must hold at least 3 entries"},
        {"children:\n  Slime:\n    Monster: {warningObj: ~}",
         ":4: Monster.warningObj must name something"}}) {
    world->WriteContent("Prefabs/Bad.yaml", std::string("# Line 1.\n") + text);
    EXPECT_THAT(
        [] { Resources::LoadTemplate("Prefabs/Bad"); },
        testing::ThrowsMessage<ContentError>(HasSubstr(Format("Prefabs/Bad.yaml{0}", complaint))));
  }
}

TEST(BadValues, AWaveNamesAnUnknownMonsterOnceAndLeavesItsCellsEmpty) {
  // A typed id among slimes, which fill the wave up, and then a wave of the typed id alone, which
  // waits for monsters that never come. The slimes are too tough to fall, so no pick interrupts.
  const std::string waves = R"([
    {Level: 1, MonsterAmount: 3, NextWaveTime: 0.5, CreateMonsterId: ["9999", "1001"],
     CreateMonsterCount: [3, 3], CreateMonsterHp: [5, 100000], CreateMonsterAttack: [1, 1],
     WaveGoldCoinIncome: 0, WaveDiamondIncome: 0},
    {Level: 1, MonsterAmount: 2, NextWaveTime: 0.5, CreateMonsterId: ["9999"],
     CreateMonsterCount: [2], CreateMonsterHp: [5], CreateMonsterAttack: [1],
     WaveGoldCoinIncome: 0, WaveDiamondIncome: 0}])";
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    ChangeTable(draft, "Excels/MonsterCreateData1", "MonsterCreateInfos",
                [&](const std::string&) { return waves; });
    StartBattle(draft, mode, world);

    const MonsterMgr& spawner = *MonsterMgr::Instance();
    ASSERT_TRUE(world->RunUntil([&] { return spawner.WaveIndex() == 1; }, 5));
    world->RunFor(3);
    EXPECT_EQ(spawner.WaveIndex(), 1);
    EXPECT_EQ(Count(spawner.AllMonsters()), 3);
    for (const Ref<Monster>& monster : spawner.AllMonsters()) {
      EXPECT_EQ(monster->Owner().Name(), "Slime");  // Monster 1001.
    }
    EXPECT_THAT(world->TakeErrors(), ElementsAre(AllOf(HasSubstr("Wave 1"), HasSubstr("9999")),
                                                 AllOf(HasSubstr("Wave 2"), HasSubstr("9999"))));
  }
}

// Each number that `value` holds.
void NumbersIn(const Node& value, std::vector<float>& numbers) {
  if (!value.IsScalar()) {
    for (const Node& item : value.children) NumbersIn(item, numbers);
    return;
  }
  numbers.push_back(ParseFloat(value.text).value_or(NAN));
}

// Whether a setting's default, as a fresh `owner` holds it, keeps to its declaration.
bool DefaultKeepsTo(const Setting& setting, void* owner) {
  const void* value = setting.In(owner);
  if (setting.required && setting.type->lacks(value, setting.required)) return false;
  if (!setting.limits) return true;
  std::vector<float> numbers;
  NumbersIn(setting.type->write(value, {}), numbers);
  return std::ranges::all_of(numbers, [&](float number) {
    return number >= setting.limits->min && number <= setting.limits->max;
  });
}

TEST(BadValues, EveryDeclaredDefaultKeepsToItsSettingOrMustBeGiven) {
  // Whatever is registered: each kind of component, each kind of table, and the records that their
  // settings hold, such as a table's rows.
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
  std::vector<std::string> mustBeGiven;
  std::function<void(const Description&, void*)> check = [&](const Description& record,
                                                             void* owner) {
    for (const Setting& setting : record.settings) {
      const ValueType& type = *setting.type;
      if (const ValueType* row = type.kind == ValueType::Kind::List ? type.element : &type;
          row->fields) {
        check(*row->fields, row->make().get());
      }
      if (!setting.limits && !setting.required) continue;

      // A record of this setting alone, read from a file that leaves it out.
      const std::string name = Format("{0}.{1}", record.name, setting.name);
      SCOPED_TRACE(name);
      // With the list that it runs beside, if any, as a bare list: both left out keep to it.
      Description alone{.name = record.name, .settings = {setting}};
      if (const Setting* beside = record.Beside(setting)) {
        alone.settings.push_back(
            {.name = beside->name, .type = beside->type, .offset = beside->offset});
      }
      const auto readLeavingItOut = [&] {
        Detail::ReadRecord(owner, alone, Node::Parse("{}", "Left.yaml"), {});
      };
      if (DefaultKeepsTo(setting, owner)) {
        EXPECT_NO_THROW(readLeavingItOut());
        continue;
      }
      mustBeGiven.push_back(name);
      EXPECT_THAT(readLeavingItOut, testing::ThrowsMessage<ContentError>(
                                        HasSubstr(Format("Left.yaml:1: {0} is not given", name))));
    }
  };
  for (const ComponentType* type : RegisteredComponentTypes()) {
    check(type->description, WholeOf(*type->make()));
  }
  for (const DataAssetKind& kind : DataAssetKinds()) {
    ASSERT_TRUE(kind.type.fromNode) << kind.description.name;
    check(kind.description, dynamic_cast<void*>(kind.type.fromNode(Node::Map()).get()));
  }
  EXPECT_THAT(mustBeGiven,
              testing::IsSupersetOf(
                  {"MonsterWaveCreateInfo.MonsterAmount", "SkillBallInfo.MaxLevel",
                   "MonsterWaveCreateInfo.CreateMonsterId", "AudioMgr.mSoundAgentPrefab"}));
}

// Every row of a table, given back without that field, as a designer who deletes its line does.
void LeaveOut(Draft& draft, const std::string& path, std::string_view list,
              const std::string& field) {
  ChangeTable(draft, path, list, [&](const std::string& yaml) {
    Node rows = Node::Parse(yaml, "rows");
    for (Node& row : rows.children) {
      std::erase_if(row.children, [&](const Node& entry) { return entry.key == field; });
    }
    return rows.ToYaml();
  });
}

TEST(BadValues, RowsThatLeaveOutWhatTheyMustGiveAreRefusedAndTheBattleStillFights) {
  struct Case {
    const char *path, *list, *field, *complaint;
  };
  constexpr char kWaves[] = "Excels/MonsterCreateData1";
  const Case cases[] = {
      {kWaves, "MonsterCreateInfos", "MonsterAmount",
       "MonsterWaveCreateInfo.MonsterAmount is not given, and it lies from 1 to 1000, so it "
       "cannot be 0"},
      {kWaves, "MonsterCreateInfos", "CreateMonsterId",
       "MonsterWaveCreateInfo.CreateMonsterId is not given, and it must hold at least 1 entry"},
      {kWaves, "MonsterCreateInfos", "CreateMonsterHp",
       "MonsterWaveCreateInfo.CreateMonsterHp is not given, and it must hold at least 1 entry"},
      {"Excels/SkillBallData", "SkillBallInfoList", "MaxLevel",
       "SkillBallInfo.MaxLevel is not given, and it lies from 1 to 20, so it cannot be 0"},
  };
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    for (const auto [path, list, field, complaint] : cases) {
      LeaveOut(draft, path, list, field);
      ASSERT_THAT(world->TakeErrors(), ElementsAre(HasSubstr(complaint))) << field;
    }
    // The table can still be edited, in any other field.
    InRows(kWaves, "MonsterCreateInfos", "NextWaveTime")(draft, "6");
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());

    // The first wave comes, and has to be fought.
    StartBattle(draft, mode, world);
    world->RunFor(2);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
    EXPECT_FALSE(MonsterMgr::Instance()->AllMonsters().empty());
    EXPECT_EQ(LevelMgr::Instance()->CurWaveIndex(), 0);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

// A file that leaves such a field or setting out fails at the record that does.
TEST(BadValues, ContentThatLeavesOutWhatItMustGiveIsAnErrorWithFileAndLine) {
  struct Case {
    const char *file, *text, *complaint;
  };
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  for (const auto [file, text, complaint] : {
           Case{"Excels/Waves1",
                "  - {Level: 1, MonsterAmount: 2, CreateMonsterId: [\"1001\"], CreateMonsterHp: "
                "[10], CreateMonsterAttack: [1]}\n"
                "  - {Level: 1, CreateMonsterId: [\"1001\"], CreateMonsterHp: [10], "
                "CreateMonsterAttack: [1]}",
                ":3: MonsterWaveCreateInfo.MonsterAmount is not given, and it lies from 1 to "
                "1000, so it cannot be 0"},
           {"Excels/Waves2",
            "  - {Level: 1, MonsterAmount: 2, CreateMonsterHp: [10], CreateMonsterAttack: [1]}",
            ":2: MonsterWaveCreateInfo.CreateMonsterId is not given, and it must hold at least 1 "
            "entry"},
           {"Excels/Waves3",
            "  - {Level: 1, MonsterAmount: 2, CreateMonsterId: [\"1001\"], CreateMonsterHp: [10]}",
            ":2: MonsterWaveCreateInfo.CreateMonsterAttack is not given, and it must hold at least "
            "1 entry"},
           {"Excels/Skills", "  - {Type: Fire, Attack: 100}",
            ":2: SkillBallInfo.MaxLevel is not given, and it lies from 1 to 20"},
       }) {
    const bool isWaves = std::string_view(file).starts_with("Excels/Waves");
    world->WriteContent(
        std::string(file) + ".yaml",
        std::string(isWaves ? "MonsterCreateInfos" : "SkillBallInfoList") + ":\n" + text);
    const auto load = [&] {
      if (isWaves) return static_cast<bool>(Resources::Load<MonsterCreateExcelData>(file));
      return static_cast<bool>(Resources::Load<SkillBallExcelData>(file));
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                          HasSubstr(Format("{0}.yaml{1}", file, complaint))));
  }

  // A template that leaves a required setting out, unless the one it is built on gives it.
  world->WriteContent("Prefabs/Bad.yaml", "# Line 1.\nMonster: {}");
  EXPECT_THAT([] { Resources::LoadTemplate("Prefabs/Bad"); },
              testing::ThrowsMessage<ContentError>(HasSubstr(
                  "Prefabs/Bad.yaml:2: Monster.center is not given, and it must name something")));
  world->WriteContent("Prefabs/Good.yaml", "template: Prefabs/Monsters/Monster\nMonster: {}");
  EXPECT_TRUE(Resources::LoadTemplate("Prefabs/Good"));
}

int HealthTalents() {
  int sum = 0;
  for (const TalentTreeItemInfo& talent :
       Resources::Load<TalentTreeExcelData>(TalentTreeExcelData::kPath)->TalentInfos) {
    if (talent.Type == ETalentType::Hp) sum += talent.AddValue;
  }
  return sum;
}

void BuyEveryTalent() {
  GameData::SetTalentUnlockProgress(
      Count(Resources::Load<TalentTreeExcelData>(TalentTreeExcelData::kPath)->TalentInfos));
}

// The hero as the battle screen shows it.
void ExpectHeroAtFullHealth(int health) {
  const Ref<Hero> hero = LevelMgr::Instance()->hero;
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->MaxHP(), health);
  EXPECT_EQ(hero->CurHP(), health);
  EXPECT_EQ(TextAt("GamingPanel/血条/HPTMP"), ToText(health));
}

TEST(BadValues, AHeroNeverPlaysWithoutHealth) {
  struct Case {
    const char* field;
    Entry enter;
    const char* value;
  };
  const Case cases[] = {
      {"HeroInfo.HpArray lies from 1 to 1000000", InHeroRows("HpArray"), "0"},
      {"HeroInfo.HpArray lies from 1 to 1000000", InHeroRows("HpArray"), "-1"},
      {"HeroInfo.HpArray lies from 1 to 1000000", InHeroRows("HpArray"), "-2147483648"},
      {"TalentTreeItemInfo.AddValue lies from 0 to 10000",
       InRows(TalentTreeExcelData::kPath, "TalentInfos", "AddValue"), "-2147483648"},
  };
  // The shipped tables, as the files that hold them.
  auto shippedWorld = std::make_unique<TestWorld>();
  const int firstLevel = HeroRow(0).HpArray.front();
  const int shipped = firstLevel + HealthTalents();
  const Node heroes = ToNode(*Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath));
  const Node talents = ToNode(*Resources::Load<TalentTreeExcelData>(TalentTreeExcelData::kPath));
  shippedWorld.reset();

  // Entered in the workbench while the game plays, each is refused, and each battle begins with
  // the hero at the health of the shipped rows and every talent bought.
  for (const auto& [field, enter, value] : cases) {
    SCOPED_TRACE(Format("{0}: {1}", field, value));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
    enter(draft, value);
    ASSERT_THAT(world->TakeErrors(), ElementsAre(HasSubstr(field)));
    BuyEveryTalent();
    StartBattle(draft, Mode::Play, world);
    ExpectHeroAtFullHealth(shipped);
    world->RunFor(2);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }

  // Written into the tables' files, each is an error at its file and line, said as the menus
  // load and again by the start, which sets no level up from a table that it cannot read: the
  // battle screen opens empty and leads home.
  for (const auto& [field, enter, value] : cases) {
    SCOPED_TRACE(Format("In a file, {0}: {1}", field, value));
    const bool isHeroes = std::string_view(field).starts_with("HeroInfo");
    Draft draft;
    Node table = isHeroes ? heroes : talents;
    Node& firstRow = table.children.front().children.front();
    for (Node& entry : firstRow.children) {
      if (entry.key == "HpArray") entry.children.front().text = value;
      if (entry.key == "AddValue") entry.text = value;
    }
    const std::string path = isHeroes ? HeroInfoExcelData::kPath : TalentTreeExcelData::kPath;
    draft.KeepAsset(path, table);
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
    const auto inTheFile = AllOf(HasSubstr(path + ".yaml:"), HasSubstr(field),
                                 HasSubstr(Format("cannot be {0}", value)));
    GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
    GameMgr::Instance()->GameStart();
    world->RunFor(2);
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
    EXPECT_EQ(OpenScreens(), "GamingPanel");
    EXPECT_FALSE(LevelMgr::Instance()->hero);
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre(inTheFile, AllOf(HasSubstr("The level is not set up: "), inTheFile)));
    TapOn(*world, kPauseButton);
    world->RunFor(1);
    TapOn(*world, kHomeButton);
    world->Step();
    EXPECT_EQ(OpenScreens(), "BeginPanel MainPanel");
    EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::None);
    EXPECT_THAT(world->TakeErrors(), ElementsAre(inTheFile)) << "as the menus load again";
  }
}

TEST(BadValues, TheHerosStatsWithTheirTalentsKeepToTheirBounds) {
  // The most that a level may give, and every talent bought on top.
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  InHeroRows("HpArray")(draft, "1000000");
  InHeroRows("ArmorArray")(draft, "100000");
  EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  BuyEveryTalent();
  StartBattle(draft, Mode::Play, world);
  EXPECT_THAT(world->TakeErrors(),
              testing::UnorderedElementsAre(
                  HasSubstr(Format("The hero's health, HeroInfo.HpArray with the Hp talents, lies "
                                   "from 1 to 1000000, so it cannot be {0}; 1000000 is used",
                                   1000000 + HealthTalents())),
                  HasSubstr("The hero's armour, HeroInfo.ArmorArray with the Armor talents, lies "
                            "from 0 to 100000")));
  ExpectHeroAtFullHealth(1000000);
  EXPECT_EQ(LevelMgr::Instance()->hero->CurArmor(), 100000);

  // Armour so high still lets a hard hit through, if little of it.
  LevelMgr::Instance()->hero->BeAttacked(750);
  EXPECT_LT(LevelMgr::Instance()->hero->CurHP(), 1000000);
  EXPECT_GT(LevelMgr::Instance()->hero->CurHP(), 1000000 - 750);
  world->RunFor(2);
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
}

// Every button of the heroes' and talents' screens, with each hero shown, as a player with the
// coins and diamonds to buy anything tries them; then the start. An error that a button raises is
// caught by the frame's guard and logged, so the caller's look at the errors finds it.
void PressEveryMenuButton(TestWorld& world) {
  GameData::SetPlayerMoney(1'000'000);
  GameData::SetPlayerDiamond(1'000'000);
  const auto tap = [&](const std::string& path) {
    if (!IsShown(path) || !CanTap(ObjectAt(path))) return;
    TapOn(world, path);
    world.RunFor(0.3f);
  };
  for (int hero = 0; hero < 5; ++hero) {
    tap(kHeroesTab);
    tap(Card(hero));
    for (const char* button : {"PurchaseBtn", "UpgradeBtn", "SelectBtn", "SpecialSkill1",
                               "SpecialSkill2", "SpecialSkill3", "NextBtn", "LastBtn", "BackBtn"}) {
      tap(OnInfoPage(button));
    }
  }
  tap(kTalentsTab);
  tap(kTalentButton);
  tap(kBattleTab);
}

// The menus of the draft's next world, with the tutorial behind the player.
std::unique_ptr<TestWorld> OnTheMenus(Draft& draft) {
  auto world = std::make_unique<TestWorld>(draft.Begin(Mode::Play));
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  EXPECT_TRUE(
      world->RunUntil([] { return Object::Find(kToolsObject) && IsShown(kStartButton); }, 10));
  return world;
}

template <class Row>
using RowsEdit = std::function<void(std::vector<Row>&)>;

std::function<void(Draft&)> HeroRows(RowsEdit<HeroInfo> edit) {
  return [=](Draft& draft) {
    EditRows(draft, HeroInfoExcelData::kPath, "HeroInfoList", &HeroInfoExcelData::HeroInfoList,
             edit);
  };
}

std::function<void(Draft&)> WaveRows(RowsEdit<MonsterWaveCreateInfo> edit) {
  return [=](Draft& draft) {
    EditRows(draft, MonsterCreateExcelData::PathOf(1), "MonsterCreateInfos",
             &MonsterCreateExcelData::MonsterCreateInfos, edit);
  };
}

// Every list of a row that a level or an index reads, emptied or cut shorter than what reads it,
// is refused; and the menus and the battle go on as shipped.
TEST(BadValues, AListCutShorterThanWhatReadsItIsRefusedAndEveryScreenStillWorks) {
  struct Case {
    const char* complaint;
    std::function<void(Draft&)> edit;
  };
  const auto cutTo = [](int entries) {
    return [entries](auto& list) { list.resize(std::min<std::size_t>(list.size(), entries)); };
  };
  const Case cases[] = {
      {"HeroInfo.ATKArray must hold at least 1 entry",
       HeroRows([&](auto& rows) { cutTo(0)(rows.front().ATKArray); })},
      {"HeroInfo.HpArray must hold at least as many entries as HeroInfo.ATKArray, 15, so it cannot "
       "hold 0",
       HeroRows([&](auto& rows) { cutTo(0)(rows.front().HpArray); })},
      {"HeroInfo.HpArray must hold at least as many entries as HeroInfo.ATKArray, 15, so it cannot "
       "hold 3",
       HeroRows([&](auto& rows) { cutTo(3)(rows.back().HpArray); })},
      {"HeroInfo.ArmorArray must hold at least as many entries as HeroInfo.ATKArray, 15, so it "
       "cannot hold 0",
       HeroRows([&](auto& rows) { cutTo(0)(rows.front().ArmorArray); })},
      {"HeroInfo.UpgradeCostArray must hold at least as many entries as HeroInfo.ATKArray, 15, so "
       "it cannot hold 0",
       HeroRows([&](auto& rows) { cutTo(0)(rows.front().UpgradeCostArray); })},
      {"HeroInfo.UpgradeCostArray must hold at least as many entries as HeroInfo.ATKArray, 15, so "
       "it cannot hold 1",
       HeroRows([&](auto& rows) { cutTo(1)(rows.front().UpgradeCostArray); })},
      // The attack may not outgrow the lists that run beside it either.
      {"HeroInfo.HpArray must hold at least as many entries as HeroInfo.ATKArray, 16, so it cannot "
       "hold 15",
       HeroRows([](auto& rows) { rows.front().ATKArray.push_back(200); })},
      // The screen shows the texts of seven levels up to Lv.15, and three special skills.
      {"HeroInfo.LevelDescriptionArray must hold at least 15 entries",
       HeroRows([&](auto& rows) { cutTo(14)(rows.front().LevelDescriptionArray); })},
      {"HeroInfo.IconArray must hold at least 3 entries",
       HeroRows([&](auto& rows) { cutTo(2)(rows.front().IconArray); })},
      {"HeroInfo.SpecialSkillNameArray must hold at least 3 entries",
       HeroRows([&](auto& rows) { cutTo(0)(rows.front().SpecialSkillNameArray); })},
      {"HeroInfo.SpecialSkillDescriptionArray must hold at least 3 entries",
       HeroRows([&](auto& rows) { cutTo(2)(rows.back().SpecialSkillDescriptionArray); })},
      // Level 1's second wave sends monsters 1001 and 1002.
      {"MonsterWaveCreateInfo.CreateMonsterHp must hold at least as many entries as "
       "MonsterWaveCreateInfo.CreateMonsterId, 2, so it cannot hold 1",
       WaveRows([&](auto& rows) { cutTo(1)(At(rows, 1).CreateMonsterHp); })},
      {"MonsterWaveCreateInfo.CreateMonsterAttack must hold at least as many entries as "
       "MonsterWaveCreateInfo.CreateMonsterId, 2, so it cannot hold 1",
       WaveRows([&](auto& rows) { cutTo(1)(At(rows, 1).CreateMonsterAttack); })},
      {"MonsterWaveCreateInfo.CreateMonsterHp must hold at least as many entries as "
       "MonsterWaveCreateInfo.CreateMonsterId, 2, so it cannot hold 1",
       WaveRows([](auto& rows) { rows.front().CreateMonsterId.push_back("1002"); })},
  };
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    for (const auto& [complaint, edit] : cases) {
      SCOPED_TRACE(complaint);
      edit(draft);
      ASSERT_THAT(world->TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
    world.reset();
    world = OnTheMenus(draft);
    PressEveryMenuButton(*world);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
    for (int hero = 0; hero < 5; ++hero) {
      EXPECT_FALSE(GameData::GetHeroIsLock(hero)) << hero;
      EXPECT_EQ(GameData::GetHeroLevel(hero), 1) << hero;
    }
    EXPECT_EQ(GameData::TalentUnlockProgress(), 1);

    // Pip at Lv.1, in level 1's six waves.
    GameData::SetCurHeroIndex(0);
    GameData::SetHeroLevel(0, 0);
    GameData::SetTalentUnlockProgress(0);
    TapOn(*world, kStartButton);
    world->RunFor(1);
    EXPECT_EQ(TextAt("GamingPanel/InformationPanel/Wave/WaveTMP"), "1 / 6");
    ExpectHeroAtFullHealth(300);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

// Heroes cut down to one level, with prices for three: the stored level of a hero that was higher
// is read at the one level, said once, and no upgrade takes coins for a level that has no stats.
TEST(BadValues, AHeroOfFewerLevelsThanItsStoredOneOrItsPricesIsShownAtItsLastWithOneError) {
  for (const Mode mode : kModes) {
    SCOPED_TRACE(ModeName(mode));
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, mode);
    HeroRows([](std::vector<HeroInfo>& rows) {
      for (HeroInfo& row : rows) {
        for (std::vector<int>* stat : {&row.HpArray, &row.ATKArray, &row.ArmorArray}) {
          stat->resize(1);
        }
        row.UpgradeCostArray.resize(3);
      }
    })(draft);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());

    world.reset();
    world = OnTheMenus(draft);
    GameData::SetHeroLevel(0, 5);
    PressEveryMenuButton(*world);
    EXPECT_THAT(world->TakeErrors(),
                ElementsAre("The stored level of Pip, 5, is out of range; 0 is used"));
    EXPECT_EQ(GameData::GetHeroLevel(0), 5);
    for (int hero = 1; hero < 5; ++hero) EXPECT_EQ(GameData::GetHeroLevel(hero), 0) << hero;
    EXPECT_EQ(GameData::PlayerMoney(),
              1'000'000 -
                  At(ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos, 0).UnlockPrice);
  }
}

// Tables that the game takes as they are, however far from the shipped ones: every button of the
// menus, the start and the choice after the first wave work without an error.
TEST(BadValues, AfterAnAcceptedChangeOfTheHeroTalentOrBallTableEveryScreenWorks) {
  const auto talents = [](std::function<void(std::vector<TalentTreeItemInfo>&)> edit) {
    return [=](Draft& draft) {
      EditRows(draft, TalentTreeExcelData::kPath, "TalentInfos", &TalentTreeExcelData::TalentInfos,
               edit);
    };
  };
  const auto balls = [](std::function<void(std::vector<SkillBallInfo>&)> edit) {
    return [=](Draft& draft) {
      EditRows(draft, SkillBallExcelData::kPath, "SkillBallInfoList",
               &SkillBallExcelData::SkillBallInfoList, edit);
    };
  };
  const std::pair<const char*, std::function<void(Draft&)>> cases[] = {
      {"no talents", talents([](auto& rows) { rows.clear(); })},
      {"one talent", talents([](auto& rows) { rows.resize(1); })},
      {"balls without level values", balls([](auto& rows) {
         for (SkillBallInfo& row : rows) row.LevelValues.clear();
       })},
      {"every ball of twenty levels, valued for five", balls([](auto& rows) {
         for (SkillBallInfo& row : rows) row.MaxLevel = 20;
       })},
      {"one hero", HeroRows([](auto& rows) { rows.resize(1); })},
      {"heroes of one level", HeroRows([](auto& rows) {
         for (HeroInfo& row : rows) {
           for (auto* list :
                {&row.HpArray, &row.ATKArray, &row.ArmorArray, &row.UpgradeCostArray}) {
             list->resize(1);
           }
         }
       })},
  };
  for (const auto& [what, edit] : cases) {
    SCOPED_TRACE(what);
    Draft draft;
    std::unique_ptr<TestWorld> world = Open(draft, Mode::Edit);
    edit(draft);
    ASSERT_THAT(world->TakeErrors(), testing::IsEmpty());
    world.reset();
    world = OnTheMenus(draft);
    PressEveryMenuButton(*world);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());

    TapOn(*world, kStartButton);
    const char* card = "ChoosePanel/Choose/ChooseGroup/Card1";
    ASSERT_TRUE(world->RunUntil(
        [&] {
          for (const Ref<Monster>& monster : std::vector(MonsterMgr::Instance()->AllMonsters())) {
            monster->BeKilled();
          }
          return IsShown(card) && CanTap(ObjectAt(card));
        },
        20));
    TapOn(*world, card);
    EXPECT_TRUE(world->RunUntil([] { return GameMgr::IsGaming(); }, 5));
    world->RunFor(1);
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  }
}

// The screens' own lists that a talent's type, a hero's number or a skill's place reads, in the
// templates that the screens are made from: refused in the inspector, and in a file at its line.
TEST(BadValues, AScreensListThatAnIndexReadsRefusesToBeCutShortInTheInspectorAndInAFile) {
  using Find = Component* (*)(const Object&);
  struct Case {
    const char* templatePath;
    Find component;
    const char *setting, *value, *complaint;
  };
  constexpr Find kNode = [](const Object& top) -> Component* {
    return &*top.GetInChildren<TalentTreeItem>(Inactive::Include);
  };
  constexpr Find kScreen = [](const Object& top) -> Component* {
    return &*top.GetInChildren<ViewHeroPanel>(Inactive::Include);
  };
  constexpr char kTalentNode[] = "Prefabs/Menus/TalentNode";
  constexpr char kHeroScreen[] = "AssetBundles/resources/uiprefabs/HeroPanel";
  const Case cases[] = {
      {kTalentNode, kNode, "allIconSprites", "[~, ~]",
       "TalentTreeItem.allIconSprites must hold at least 3 entries"},
      {kTalentNode, kNode, "allIconGraySprites", "[]",
       "TalentTreeItem.allIconGraySprites must hold at least 3 entries"},
      {kTalentNode, kNode, "allFrameSprites", "[~]",
       "TalentTreeItem.allFrameSprites must hold at least 2 entries"},
      {kHeroScreen, kScreen, "allCards", "[]", "ViewHeroPanel.allCards must hold at least 1 entry"},
      {kHeroScreen, kScreen, "allActors", "[]",
       "ViewHeroPanel.allActors must hold at least as many entries as ViewHeroPanel.allCards, 5, "
       "so it cannot hold 0"},
      {kHeroScreen, kScreen, "allSkillIconItems", "[]",
       "ViewHeroPanel.allSkillIconItems must hold at least 3 entries"},
      {kHeroScreen, kScreen, "allSkillDescriptionItems", "[]",
       "ViewHeroPanel.allSkillDescriptionItems must hold at least 7 entries"},
  };
  Draft draft;
  TestWorld world(draft.Begin(Mode::Template));
  for (const auto [templatePath, component, setting, value, complaint] : cases) {
    SCOPED_TRACE(complaint);
    const Ref<Object> shown = ShowTemplate(templatePath);
    ASSERT_TRUE(shown);
    Component& found = *component(*shown);
    Change(ComponentSubject(found, draft), setting, value);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(complaint)));

    world.WriteContent("Prefabs/Short.yaml",
                       Format("# Line 1.\ntemplate: {0}\n{1}:\n  {2}: {3}", templatePath,
                              found.Type().description.name, setting, value));
    EXPECT_THAT([] { Resources::LoadTemplate("Prefabs/Short"); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr(Format("Prefabs/Short.yaml:4: {0}", complaint))));
  }
}

// In a file, at the line of the list that is short, or of the row that leaves it out.
TEST(BadValues, ContentWithAListShorterThanWhatReadsItIsAnErrorWithFileAndLine) {
  struct Case {
    std::string text;
    const char* complaint;
  };
  // A hero row of the levels that `stats` give, with what the screen shows of every hero.
  const auto heroes = [](std::string_view stats) {
    return Format(
        "HeroInfoList:\n  - {Name: Pip, {0},\n"
        "     LevelDescriptionArray: [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o],\n"
        "     IconArray: [~, ~, ~], SpecialSkillNameArray: [a, b, c],\n"
        "     SpecialSkillDescriptionArray: [a, b, c]}",
        stats);
  };
  Draft draft;
  std::unique_ptr<TestWorld> world = Open(draft, Mode::Play);
  for (const auto& [text, complaint] : {
           Case{heroes("HpArray: [300], ATKArray: [20, 22],\n     ArmorArray: [20, 35], "
                       "UpgradeCostArray: [60, 0]"),
                "Heroes.yaml:2: HeroInfo.HpArray must hold at least as many entries as "
                "HeroInfo.ATKArray, 2, so it cannot hold 1"},
           {heroes("HpArray: [300, 330], ATKArray: [20, 22],\n     ArmorArray: [20, 35], "
                   "UpgradeCostArray: [0]"),
            "Heroes.yaml:3: HeroInfo.UpgradeCostArray must hold at least as many entries as "
            "HeroInfo.ATKArray, 2, so it cannot hold 1"},
           {heroes("HpArray: [300], ATKArray: [20], ArmorArray: [20]"),
            "Heroes.yaml:2: HeroInfo.UpgradeCostArray is not given, and it must hold at least as "
            "many entries as HeroInfo.ATKArray, 1, so it cannot hold 0"},
       }) {
    world->WriteContent("Excels/Heroes.yaml", text);
    EXPECT_THAT([] { Resources::Load<HeroInfoExcelData>("Excels/Heroes"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(complaint)))
        << text;
  }
  world->WriteContent("Excels/Waves.yaml",
                      "MonsterCreateInfos:\n"
                      "  - {Level: 1, MonsterAmount: 4, CreateMonsterId: [\"1001\", \"1002\"],\n"
                      "     CreateMonsterHp: [10], CreateMonsterAttack: [1, 1]}");
  EXPECT_THAT(
      [] { Resources::Load<MonsterCreateExcelData>("Excels/Waves"); },
      testing::ThrowsMessage<ContentError>(HasSubstr(
          "Waves.yaml:3: MonsterWaveCreateInfo.CreateMonsterHp must hold at least as "
          "many entries as MonsterWaveCreateInfo.CreateMonsterId, 2, so it cannot hold 1")));

  // One level is enough, whatever the screen shows.
  world->WriteContent("Excels/Heroes.yaml",
                      heroes("HpArray: [300], ATKArray: [20], ArmorArray: [20], "
                             "UpgradeCostArray: [0]"));
  EXPECT_EQ(Resources::Load<HeroInfoExcelData>("Excels/Heroes")->HeroInfoList.size(), 1);
}

}  // namespace
}  // namespace Quarrow::Workbench
