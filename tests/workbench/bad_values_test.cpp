// Values that a designer can type or drag into the inspector, and that would freeze, exhaust or
// overflow the game if it took them as they stand. Each is entered as the inspector enters it,
// while editing (where it is kept for the next world) and while playing.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/core/text.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/visuals/line_dots_painter.h"
#include "game/screens/choice/choice_items.h"
#include "game/services/event_center.h"
#include "support/test_world.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Mode kModes[] = {Mode::Edit, Mode::Play};

// A world of the draft in which the game scene has had its first frame.
std::unique_ptr<TestWorld> Open(Draft& draft, Mode mode) {
  auto world = std::make_unique<TestWorld>(draft.Begin(mode));
  EXPECT_TRUE(world->RunUntil([] { return static_cast<bool>(Object::Find(kToolsObject)); }, 5));
  return world;
}

void Change(Subject&& subject, std::string_view setting, const std::string& yaml) {
  const Setting* found = subject.description.FindSetting(setting);
  ASSERT_TRUE(found) << setting;
  subject.Change(*found, Node::Parse(yaml, "edit"));
}

template <class T>
void ChangeIn(Draft& draft, std::string_view setting, const std::string& yaml) {
  const Ref<T> component = FindFirst<T>();
  ASSERT_TRUE(component);
  Change(ComponentSubject(*component, draft), setting, yaml);
}

// A table's one list, as the inspector shows it, rewritten by `edit`.
void ChangeTable(Draft& draft, const std::string& path, std::string_view list,
                 const std::function<std::string(std::string)>& edit) {
  for (const DataAssetKind& kind : DataAssetKinds()) {
    if (!path.starts_with(kind.pathPrefix)) continue;
    AssetSubject subject(kind, path, draft);
    const std::string rows = edit(subject.Read(*subject.description.FindSetting(list)).ToYaml());
    return Change(std::move(subject), list, rows);
  }
  FAIL() << "no kind of data asset holds " << path;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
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

std::string_view ModeName(Mode mode) { return mode == Mode::Edit ? "editing" : "playing"; }

// Runs `body` for each value in each mode, on a fresh draft and its first world.
void ForEachModeAndValue(
    std::initializer_list<const char*> values,
    const std::function<void(Draft&, Mode, std::unique_ptr<TestWorld>&, const char*)>& body) {
  for (const Mode mode : kModes) {
    for (const char* value : values) {
      SCOPED_TRACE(Format("{0} at {1}", ModeName(mode), value));
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      body(draft, mode, world, value);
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

TEST(BadValues, AnAimLineGetsAThousandDotsAtMostAndReachesTwoHundredUnitsAtMost) {
  struct Case {
    const char* component;
    const char* setting;
    const char* value;
  };
  for (const Mode mode : kModes) {
    for (const auto [component, setting, value] : {Case{"LineDotsPainter", "spacing", "0"},
                                                   {"LineDotsPainter", "spacing", "-1"},
                                                   {"LineDotsPainter", "spacing", "1e-30"},
                                                   {"ShootManager", "length", "1e30"},
                                                   {"ShootManager", "length", "100000"}}) {
      SCOPED_TRACE(Format("{0} {1}.{2} = {3}", ModeName(mode), component, setting, value));
      Draft draft;
      std::unique_ptr<TestWorld> world = Open(draft, mode);
      if (std::string_view(component) == "LineDotsPainter") {
        ChangeIn<LineDotsPainter>(draft, setting, value);
      } else {
        ChangeIn<ShootManager>(draft, setting, value);
      }
      // While editing, the painter lays the dots of the line as it stands in the scene.
      if (mode == Mode::Edit) {
        world->Step();
        EXPECT_LE(ShownChildren(*Object::Find("Dots_ShootManager")), 1000);
      }
      StartBattle(draft, mode, world);
      world->RunFor(0.1f);

      // The battle shows the aim line, straight ahead, from its start.
      const LineRenderer& line = *ShootManager::Instance()->Owner().Get<LineRenderer>();
      const Ref<Object> dots = Object::Find("Dots_ShootManager");
      ASSERT_TRUE(dots);
      if (std::string_view(setting) == "spacing") {
        EXPECT_NEAR(PolylineLength(line.points), 24, 1e-3f);  // The shipped length.
        EXPECT_EQ(ShownChildren(*dots), 1000);
      } else {
        EXPECT_NEAR(PolylineLength(line.points), 200, 1e-2f);
        EXPECT_EQ(ShownChildren(*dots), 400);  // At the shipped spacing of half a unit.
      }
    }
  }
}

TEST(BadValues, AnOfferCardShowsTwentyLevelsAtMost) {
  // The first fails at once where the second would hang.
  ForEachModeAndValue(
      {"1000", "2147483647"},
      [](Draft& draft, Mode mode, std::unique_ptr<TestWorld>& world, const char* maxLevel) {
        ChangeTable(draft, "Excels/SkillBallData", "SkillBallInfoList", [&](std::string rows) {
          return ReplaceAll(std::move(rows), "MaxLevel: 5", std::string("MaxLevel: ") + maxLevel);
        });
        StartBattle(draft, mode, world);
        EventCenter::Broadcast(GameEventType::TriggerChooseCard);
        world->Step();

        const std::vector<Ref<ChooseObj>> cards = FindAll<ChooseObj>();
        ASSERT_EQ(Count(cards), 3);
        for (const Ref<ChooseObj>& card : cards) {
          ASSERT_EQ(card->showLevelParent->ChildCount(), 20);
          EXPECT_EQ(ShownChildren(*card->showLevelParent), 20);
        }
      });
}

TEST(BadValues, TheGroundStillScrollsUnderTheCameraAtAnyMonsterSpeed) {
  ForEachModeAndValue({"1e30", "3.4e38"}, [](Draft& draft, Mode mode,
                                             std::unique_ptr<TestWorld>& world, const char* speed) {
    ChangeIn<MonsterMgr>(draft, "monsterMoveSpeed", speed);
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

}  // namespace
}  // namespace Quarrow::Workbench
