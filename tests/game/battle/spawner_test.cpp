/*
 * Plays wave tables in a simulated battle and checks where and when monsters are born, how waves
 * follow each other and what faulty rows lead to. Tests describe waves by amount, wait, health and
 * attack, let the clock run and read the spawner's list of living monsters. Shapes and columns are
 * drawn at random, so the tests about placement go through several seeds and also check that
 * enough cases came up. Killing a wave off can open a choice, which holds the timers until the
 * test closes it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/models/mesh_renderer.h"
#include "engine/physics/queries.h"
#include "engine/scene/resources.h"
#include "game/battle/flow/game_speed_manager.h"
#include "support/game/battle_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kBornZ = 18;

// This is the spawner's current list, not a snapshot: births and deaths change its size and
// indexes between steps.
const std::vector<Ref<Monster>>& Monsters() { return BattleWorld::Spawner().AllMonsters(); }

// The least distance along the lane between two monsters of one column.
float TightestGap() {
  std::vector<std::pair<float, float>> places;
  for (const Ref<Monster>& monster : Monsters()) {
    places.emplace_back(monster->Owner().Position().x, monster->Owner().Position().z);
  }
  // Pairs sort by x and then by z, so neighbours of equal x are next to each other in their
  // column. For (1, 3), (1, 7), (2, 7.2) the only gap is 4, since the last pair crosses columns.
  // Without two monsters in one column the result stays 100.
  std::ranges::sort(places);
  float gap = 100;
  for (int i = 1; i < Count(places); ++i) {
    if (places[i].first != places[i - 1].first) continue;
    gap = std::min(gap, places[i].second - places[i - 1].second);
  }
  return gap;
}

TEST(Spawner, RowsLeaveAnIntervalApartEachFurtherBackAndDropOntoTheLane) {
  BattleWorld world({.waves = {Wave(30, 5)}});
  // Newborn monsters are added at the end of the list, so starting at the old count looks at the
  // new row alone.
  const auto nearestZFrom = [](int first) {
    float z = 100;
    for (int i = first; i < Count(Monsters()); ++i) {
      z = std::min(z, Monsters()[i]->Owner().Position().z);
    }
    return z;
  };

  world.Step(0.021f);
  const int firstRow = Count(Monsters());
  ASSERT_GT(firstRow, 0);
  EXPECT_NEAR(nearestZFrom(0), kBornZ, 0.05);
  EXPECT_EQ(Monsters().front()->Owner().Position().y, 5);

  world.RunFor(0.9f);
  // The first row came within 0.021 s, and at about 0.92 s there is still no second. It has to
  // come within the next 0.2 s, which puts the interval at about one second.
  EXPECT_EQ(Count(Monsters()), firstRow);
  EXPECT_NEAR(Monsters().front()->Owner().Position().y, 0, 1e-5);
  EXPECT_EQ(Monsters().front()->Owner().LocalScale(), Vec3(1));

  ASSERT_TRUE(world.RunUntil([&] { return Count(Monsters()) > firstRow; }, 0.2f));
  // The second row is born one unit further back than the first, at z = 19.
  EXPECT_NEAR(nearestZFrom(firstRow), kBornZ + 1, 0.05);
}

TEST(Spawner, WavesFollowTimeAndVictoryWaitsForTheLastWait) {
  BattleWorld world({.waves = {Wave(1, 2, 10, 3), Wave(1, 3, 20, 4)}});
  // The first wave's wait of 2 s is over, so the second wave has begun, but its monster is due
  // only about a second later, near 3 s.
  world.RunFor(2.9f);
  EXPECT_EQ(world.Spawner().WaveIndex(), 1);
  EXPECT_EQ(Count(Monsters()), 1) << "A later wave's first row waits one interval more";
  world.RunFor(0.3f);
  ASSERT_EQ(Count(Monsters()), 2);
  EXPECT_THAT(Monsters()[1]->Stats(), testing::FieldsAre(20, 4));
  EXPECT_TRUE(world.Logged("[Boss生成] Slime 位置: ("));

  // Clearing the lane opens a choice. The 5 s that follow are longer than the last wave's wait of
  // 3 s, yet creation must not complete while the choice is open.
  for (const Ref<Monster>& monster : Monsters()) monster->BeKilled();
  world.RunFor(5);
  EXPECT_FALSE(world.Spawner().IsCreateComplete()) << "The choice holds the timers";
  EXPECT_TRUE(Monsters().empty());

  world.CloseChoice();
  // The last wave's wait goes on from where the choice stopped it. More than 2.6 s of it are left,
  // so the battle is not won yet although the lane is empty; another 0.4 s finish it.
  world.RunFor(2.6f);
  EXPECT_EQ(world.Status(), EGameStatus::Gaming);
  world.RunFor(0.4f);
  EXPECT_EQ(world.Status(), EGameStatus::Complete);
  EXPECT_EQ(world.Spawner().WaveIndex(), 2);
}

TEST(Spawner, OnlyALoneMonsterOfALoneIdIsABoss) {
  struct Case {
    std::vector<std::string> ids;
    std::vector<int> counts;
    bool isBoss;
  };
  // In all three cases a single monster is on the lane when the log is read, so the ids and counts
  // of the wave decide and not the number in sight. A second id rules a boss out even with a count
  // of 0.
  for (const auto& [ids, counts, isBoss] :
       {Case{{"1001"}, {1}, true}, {{"1001", "1002"}, {1, 0}, false}, {{"1001"}, {2}, false}}) {
    MonsterWaveCreateInfo wave = Wave(1, 99);
    wave.CreateMonsterId = ids;
    wave.CreateMonsterCount = counts;
    // Health and attack need an entry for each id, as an id without stats is left out of the wave.
    wave.CreateMonsterHp.assign(ids.size(), 1);
    wave.CreateMonsterAttack.assign(ids.size(), 1);
    BattleWorld world({.waves = {wave}});
    world.RunFor(0.1f);
    EXPECT_EQ(Count(Monsters()), 1);
    EXPECT_EQ(world.Logged("[Boss生成]"), isBoss) << Join(ids, ",");
  }
}

// Only a shape that fills a row is tried flush with the left wall alone; the others reach every
// column.
TEST(Spawner, RowsOfFiveOrMoreEnterFlushWithTheLeftWallAndOtherShapesAnywhere) {
  int wideRows = 0;
  std::set<float> narrowColumns;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    BattleWorld world({.waves = {Wave(1000, 99, 1, 0)}, .seed = seed},
                      [](BattleWorld&) { MonsterMgr::Instance()->monsterMoveSpeed = 4; });
    std::int64_t newest = 0;  // Ids rise in order of creation.
    while (world.GetWorld().time.now < 20) {
      world.Step();
      std::set<float> columns, rows;
      // The ids are compared with the newest one before this step, not with the running maximum,
      // so that no newborn is skipped if the list is not in order of id.
      const std::int64_t before = newest;
      for (const Ref<Monster>& monster : Monsters()) {
        if (monster->Id() <= before) continue;
        newest = std::max(newest, monster->Id());
        columns.insert(monster->Owner().Position().x);
        rows.insert(monster->Owner().Position().z);
      }
      for (const Ref<Monster>& monster : Monsters()) {
        if (monster->Owner().Position().z < 10) monster->BeKilled();  // Room for every shape.
      }
      // The monsters of one row share the same z. Fewer than five columns or more than one z means
      // another shape, or no birth in this step, which adds nothing to the set.
      if (columns.size() < 5 || rows.size() > 1) {
        narrowColumns.insert(columns.begin(), columns.end());
        continue;
      }
      ++wideRows;
      EXPECT_EQ(*columns.begin(), kFirstColumn);
      // First and last column together with the count show that the row has no holes.
      EXPECT_EQ(*columns.rbegin(), kFirstColumn + Count(columns) - 1);
    }
  }
  // Guards against a run in which too few wide rows came up for the checks above to mean much.
  EXPECT_GT(wideRows, 20);
  EXPECT_EQ(Count(narrowColumns), kColumnCount);
}

TEST(Spawner, ALevelPlaysItsOwnRowsOrElseTheWholeTable) {
  std::vector<MonsterWaveCreateInfo> rows{Wave(1), Wave(2), Wave(3)};
  rows[0].Level = 11;
  rows[1].Level = rows[2].Level = 12;
  // The world's level counts from 0 and the table's from 1. Level 10 plays the row marked 11 with
  // its 1 monster, and level 11 the two rows marked 12 with 2 + 3 = 5. Level 12 finds no row
  // marked 13 and plays all three, 6 monsters.
  for (const auto& [level, waves, monsters] : {std::tuple{10, 1, 1}, {11, 2, 5}, {12, 3, 6}}) {
    BattleWorld world({.level = level, .waves = rows});
    EXPECT_EQ(world.Level().MaxWaveAmount(), waves);
    // A wave number beyond the last gives the sum over all waves.
    EXPECT_EQ(world.Level().CurWaveAllMonster(99), monsters);
  }
}

TEST(Spawner, AnIdKeepsItsFirstStatsAndOneWithoutStatsIsLeftOut) {
  MonsterWaveCreateInfo wave = Wave(20, 99);
  wave.CreateMonsterId = {"1001", "1001", "1002", "1003"};
  wave.CreateMonsterHp = {11, 99, 22, 33};
  // One entry short, so 1003 has health but no attack and is dropped with an error. The second
  // entry for 1001 does not override the first, so no monster has 99 health.
  wave.CreateMonsterAttack = {1, 9, 2};
  BattleWorld world({.waves = {wave}});
  EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr("Wave 1"), HasSubstr("1003"))));

  world.RunFor(12);
  std::set<int> healths;
  for (const Ref<Monster>& monster : Monsters()) healths.insert(monster->Stats().HP);
  EXPECT_THAT(healths, ElementsAre(11, 22));
  EXPECT_EQ(Count(Monsters()), 20);
}

TEST(Spawner, AWaveWithoutIdsSaysSoAndNeverEnds) {
  MonsterWaveCreateInfo wave = Wave(1);
  wave.CreateMonsterId.clear();
  BattleWorld world({.waves = {wave}});
  world.RunFor(2.5f);
  // The spawner tries again at each row interval, about 0, 1 and 2 s into the run, and reports
  // each failure. As nothing is ever born, the wave cannot be completed.
  EXPECT_EQ(world.TakeErrors(),
            std::vector<std::string>(3, "[生成错误] 没有可用的怪物ID列表！波次1"));
  EXPECT_EQ(world.Status(), EGameStatus::Gaming);
}

// A lone monster waits for a gap; a wave that finds one free cell falls back on a small shape.
TEST(Spawner, ARowWaitsForRoomAndTakesWhatThereIs) {
  for (const auto& [amount, wallRows] : {std::pair{1, 1}, {20, 4}}) {
    SCOPED_TRACE(amount);
    BattleWorld world({.waves = {Wave(amount)}});
    std::vector<Ref<Monster>> wall;
    for (int row = 0; row < wallRows; ++row) {
      for (int x = kFirstColumn; x <= kLastColumn; ++x) {
        // The wall fills all columns across the birth line, so nothing may be born until a cell is
        // freed.
        wall.push_back(world.Place(x, kBornZ + 0.5f + static_cast<float>(row)));
      }
    }
    world.RunFor(1.5f);
    EXPECT_EQ(Count(Monsters()), Count(wall));

    // Moves the seventh monster of the front wall row forward to z = 10. That opens column 2 at
    // the birth line, and the next monster has to appear exactly there.
    wall[6]->Owner().SetPosition({2, 0, 10});
    ASSERT_TRUE(world.RunUntil([&] { return Count(Monsters()) > Count(wall); }, 5));
    EXPECT_EQ(Monsters().back()->Owner().Position().x, 2);
    EXPECT_NEAR(Monsters().back()->Owner().Position().z, kBornZ, 0.05);
  }
}

// Waves on each other's heels are born among the stragglers of the last, some of which are held up.
TEST(Spawner, NoTwoMonstersEverShareACell) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    BattleWorld world(
        {.waves = std::vector(5, Wave(20, 0, 1000, 0)), .seed = seed},
        [&](BattleWorld&) { MonsterMgr::Instance()->monsterMoveSpeed = 1 + seed % 3; });
    GameSpeedManager::Instance()->SetSpeed(3);
    for (int frame = 0; frame < 500; ++frame) {
      world.Step();
      ASSERT_GT(TightestGap(), 0.5f) << "in frame " << frame;
      if (frame % 10 == 9) {
        // The hit does no damage, so against 1000 health it slows or stops a monster without
        // thinning the crowd. Multiplying the frame by 7 spreads the hits over the list in a
        // repeatable way.
        Monsters()[frame * 7 % Count(Monsters())]->BeAttacked(HitOf(0, {BulletType::IceMax}, 5));
      }
    }
    EXPECT_GT(Count(Monsters()), 50);
  }
}

TEST(Spawner, RowsBornBeyondTheFarWallWalkIntoTheLane) {
  BattleWorld world({.waves = {Wave(30, 0, 1, 0)}});
  const float farWall =
      Physics::CastRay(Vec3(0), kForward, 100, LayerMask::Named("FarWall")).value().distance;
  const auto anyBeyond = [&] {
    return std::ranges::any_of(Monsters(), [&](const Ref<Monster>& monster) {
      // Monsters are one unit wide, so from half a unit before the wall on they touch it or are
      // behind it.
      return monster->Owner().Position().z > farWall - 0.5f;
    });
  };
  ASSERT_TRUE(world.RunUntil([] { return BattleWorld::Spawner().IsCreateComplete(); }, 15));
  // Makes sure that the case arises at all; without a monster beyond the wall the last check would
  // pass for nothing.
  EXPECT_TRUE(anyBeyond());
  EXPECT_TRUE(world.RunUntil([&] { return !anyBeyond(); }, 12));
}

TEST(Spawner, EveryMonsterOfTheTableCanBeMadeAndKilled) {
  BattleWorld world;
  const auto table = Resources::Load<MonsterInfoExcelData>(MonsterInfoExcelData::kPath);
  for (const MonsterInfo& info : table->MonsterInfoList) {
    SCOPED_TRACE(info.Name);
    const Ref<Monster> monster = world.Spawner().CreateMonster(info.ID);
    ASSERT_TRUE(monster);
    world.Spawner().AddMonster(monster, {0, 0, 10});
    EXPECT_EQ(monster->Width(), 1);
    EXPECT_TRUE(monster->model->GetInChildren<Renderer>());
    monster->BeAttacked(HitOf(1));
    // The step lets the dead monster be destroyed, after which the reference tests false.
    world.Step();
    EXPECT_FALSE(monster);
  }
  EXPECT_FALSE(world.Spawner().CreateMonster("no such id"));
}

TEST(Spawner, MonstersForRecordingStandOutsideTheWaves) {
  BattleWorld world;
  world.Spawner().GenerateRandomMonsterForRecording();
  ASSERT_FALSE(Monsters().empty());
  // At least 15 units behind the birth line, clear of where the first rows of a wave appear.
  EXPECT_GE(Monsters().front()->Owner().Position().z, kBornZ + 15);
  EXPECT_TRUE(world.Logged("[录制测试] 生成怪物 1001 在位置: ("));
  EXPECT_EQ(world.Spawner().WaveIndex(), 0);
}

}  // namespace
}  // namespace Quarrow
