// A designer's edits of the tables while a battle runs in play mode, made as the inspector makes
// them: the whole list of rows at once, through an AssetSubject.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/audio/vibrator.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/skills/ball_hit.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "game/sound/feedback_manager.h"
#include "support/game/on_screen.h"
#include "support/test_world.h"
#include "support/workbench/designer_edits.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kWaves[] = "Excels/MonsterCreateData1";
constexpr char kPresets[] = "Sounds/Setup/FeedbackPresets";
constexpr int kHero = 3;

MonsterWaveCreateInfo Wave(int amount, int health, float nextWaveTime) {
  return {99, amount, nextWaveTime, {"1001"}, {amount}, {health}, {1}, 10, 0};
}

// The game in play mode, on level 1, with the waves that the draft holds.
class PlayWorld {
 public:
  explicit PlayWorld(Draft& draft) : mWorld(draft.Begin(Mode::Play)) {
    GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
    GameData::SetCurHeroIndex(kHero);
    GameData::SetCurGameLevel(0);
    GameData::SetTalentUnlockProgress(1);
  }

  // From the menus, as the start button does.
  void StartBattle() {
    const auto onTheMenus = [] {
      return ExcelDataMgr::Instance() && !ExcelDataMgr::Instance()->HeroInfos().empty();
    };
    ASSERT_TRUE(mWorld.RunUntil(onTheMenus, 10));
    GameMgr::Instance()->GameStart();
    mWorld.Step();
  }

  // As leaving the defeat screen does.
  void NextBattle() {
    World::Current().LoadScene(kGameSceneIndex);
    mWorld.Step();
    StartBattle();
  }

  TestWorld& operator*() { return mWorld; }
  TestWorld* operator->() { return &mWorld; }

 private:
  TestWorld mWorld;
};

std::vector<MonsterWaveCreateInfo> SturdyWave() { return {Wave(30, 1'000'000, 1e5f)}; }

void KeepWaves(Draft& draft, const std::vector<MonsterWaveCreateInfo>& waves) {
  Node table = Node::Map();
  table.Add("MonsterCreateInfos", ToNode(waves));
  draft.KeepAsset(kWaves, table);
}

void SetRow(std::vector<SkillBallInfo>& rows, std::string_view type, int attack) {
  for (SkillBallInfo& row : rows) {
    if (row.Type == type) {
      row.Attack = attack;
      row.LevelUpAddValue = 0;
    }
  }
}

int HeroAttack() { return LevelMgr::Instance()->hero->Ability.ATK; }

Ref<BaseBullet> Give(BulletType type) {
  ShootManager& shooter = *ShootManager::Instance();
  shooter.GetBullet({type}, 1);
  return shooter.AllBullets().back();
}

TEST(PlayEdits, BallsReadTheNewRowOfTheirOwnTypeAtTheirNextShotOrLevel) {
  Draft draft;
  KeepWaves(draft, SturdyWave());
  PlayWorld world(draft);
  world.StartBattle();
  const std::string path = SkillBallExcelData::kPath;
  const auto edit = [&](const std::function<void(std::vector<SkillBallInfo>&)>& change) {
    EditRows(draft, path, "SkillBallInfoList", &SkillBallExcelData::SkillBallInfoList, change);
  };

  edit([](auto& rows) {
    SetRow(rows, "Fire", 200);
    SetRow(rows, "Ice", 100);
  });
  const Ref<BaseBullet> fire = Give(BulletType::Fire);
  const Ref<BaseBullet> ice = Give(BulletType::Ice);
  world->RunFor(2);  // In flight, and into the monsters.
  ASSERT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  const int hero = HeroAttack();
  EXPECT_EQ(fire->attack, 2 * hero);

  // So many rows that the list must move, with Fire's own row changed.
  edit([](auto& rows) {
    const std::vector<SkillBallInfo> copies = rows;
    for (int i = 0; i < 4; ++i) rows.insert(rows.end(), copies.begin(), copies.end());
    SetRow(rows, "Fire", 300);
  });
  world->RunFor(0.5f);
  fire->LevelUp();
  EXPECT_EQ(fire->Level(), 2);
  EXPECT_EQ(fire->attack, 3 * hero);

  // Every row ahead of Ice's goes, Fire's among them; Ice's own is changed.
  edit([](auto& rows) {
    std::erase_if(rows, [](const SkillBallInfo& row) { return row.Type != "Ice"; });
    SetRow(rows, "Ice", 400);
    rows.front().MaxLevel = 7;
  });
  world->RunFor(0.5f);
  ice->LevelUp();
  fire->LevelUp();
  EXPECT_EQ(ice->attack, 4 * hero);
  EXPECT_EQ(ice->CurName(), "Ice");
  EXPECT_EQ(ice->maxLevel, 7);
  EXPECT_EQ(fire->attack, 3 * hero) << "a ball whose row went keeps the one it had";
  EXPECT_EQ(fire->CurName(), "Fire");

  // Without a change of level, the next shot takes the new row.
  edit([](auto& rows) { SetRow(rows, "Ice", 500); });
  EXPECT_TRUE(world->RunUntil([&] { return ice->attack == 5 * hero; }, 30));
  world->RunFor(1);
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
}

// What a ball's next hit would deal and set off, from the rows that it reads now.
struct BallReading {
  int attack;
  std::vector<int> entries;  // The damage that each type's status effect starts from.
  float critMultiplier;

  bool operator==(const BallReading&) const = default;
};

BallReading Read(BaseBullet& ball) {
  const BallHit hit(ball);
  const AttackAbility::EntryList list = hit.CreateBulletTypeAttacks();
  std::vector<int> entries;
  for (const BulletTypeAttack& entry : *list) entries.push_back(entry.Damage);
  return {ball.attack, entries, hit.CalculateCriticalStats().critMultiplier};
}

void PrintTo(const BallReading& reading, std::ostream* out) {
  *out << "attack " << reading.attack << ", entries " << testing::PrintToString(reading.entries)
       << ", critical multiplier " << reading.critMultiplier;
}

void SetLevelValues(std::vector<SkillBallInfo>& rows, std::string_view type, int value) {
  for (SkillBallInfo& row : rows) {
    if (row.Type == type) row.LevelValues.assign(row.LevelValues.size(), value);
  }
}

// A ball reads one version of its rows: its attack and all that its hits take from the table agree,
// both the old until the ball's next shot, and both the new from then on.
TEST(PlayEdits, ABallsAttackAndItsHitsComeFromTheSameRows) {
  Draft draft;
  KeepWaves(draft, SturdyWave());
  PlayWorld world(draft);
  world.StartBattle();
  // Attacks of Fire, Ice, Crit and Split, and the critical multiplier in percent.
  const auto setAttacks = [&](int fire, int ice, int crit, int critMultiplier, int split) {
    EditRows(draft, SkillBallExcelData::kPath, "SkillBallInfoList",
             &SkillBallExcelData::SkillBallInfoList, [&](std::vector<SkillBallInfo>& rows) {
               SetRow(rows, "Fire", fire);
               SetRow(rows, "Ice", ice);
               SetRow(rows, "Crit", crit);
               SetLevelValues(rows, "Crit", critMultiplier);
               SetRow(rows, "Split", split);
             });
  };
  setAttacks(200, 400, 100, 150, 100);
  ShootManager& shooter = *ShootManager::Instance();
  const Ref<BaseBullet> fire = Give(BulletType::Fire);
  const Ref<BaseBullet> crit = Give(BulletType::Crit);
  const Ref<BaseBullet> split = Give(BulletType::Split);
  shooter.GetBullet({BulletType::Fire, BulletType::Ice}, 1);
  const Ref<BaseBullet> mixed = shooter.AllBullets().back();
  world->RunFor(2);
  ASSERT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
  const int h = HeroAttack();
  const BallReading oldFire{2 * h, {2 * h}, 0}, oldCrit{h, {h}, 1.5f},
      oldMixed{3 * h, {2 * h, 4 * h}, 0};
  ASSERT_EQ(Read(*fire), oldFire);
  ASSERT_EQ(Read(*crit), oldCrit);
  ASSERT_EQ(Read(*mixed), oldMixed);

  setAttacks(300, 500, 200, 250, 200);
  EXPECT_EQ(Read(*fire), oldFire) << "until its next shot";
  EXPECT_EQ(Read(*crit), oldCrit) << "until its next shot";
  EXPECT_EQ(Read(*mixed), oldMixed) << "until its next shot";

  // A split clone made now is a copy of its ball, and reads what its ball reads.
  const std::vector<Ref<Monster>> monsters = FindAll<Monster>();
  ASSERT_FALSE(monsters.empty());
  split->canSplit = true;
  split->CollisionEvent(*monsters.front());
  const std::vector<Ref<BaseBullet>> balls = FindAll<BaseBullet>();
  const auto clone =
      std::ranges::find_if(balls, [](const Ref<BaseBullet>& ball) { return ball->isSplitBullet; });
  ASSERT_NE(clone, balls.end());
  EXPECT_EQ(Read(**clone), Read(*split));
  EXPECT_EQ(split->attack, h);

  const BallReading newFire{3 * h, {3 * h}, 0}, newCrit{2 * h, {2 * h}, 2.5f},
      newMixed{4 * h, {3 * h, 5 * h}, 0};
  const auto renewed = [&] {
    return fire->attack != oldFire.attack && crit->attack != oldCrit.attack &&
           mixed->attack != oldMixed.attack;
  };
  ASSERT_TRUE(world->RunUntil(renewed, 30));
  EXPECT_EQ(Read(*fire), newFire);
  EXPECT_EQ(Read(*crit), newCrit);
  EXPECT_EQ(Read(*mixed), newMixed);

  // A ball whose type has lost its row keeps every row that it had, through shots and levels. No
  // row gains anything from a level, so only the version read shows.
  EditRows(draft, SkillBallExcelData::kPath, "SkillBallInfoList",
           &SkillBallExcelData::SkillBallInfoList, [](std::vector<SkillBallInfo>& rows) {
             std::erase_if(rows, [](const SkillBallInfo& row) {
               return row.Type == "Fire" || row.Type == "Crit";
             });
           });
  world->RunFor(6);
  for (const Ref<BaseBullet>& ball : {fire, crit, mixed}) ball->LevelUp();
  EXPECT_EQ(mixed->Level(), 2);
  EXPECT_EQ(Read(*fire), newFire);
  EXPECT_EQ(Read(*crit), newCrit);
  EXPECT_EQ(Read(*mixed), newMixed);
  EXPECT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Gaming);
}

// The battle's hero keeps the number and the rules that it started with, through the next wave, a
// choice and the play after it. Cut to one row, the table would make hero 3 into hero 0, whose
// elemental affinity would come on at once.
TEST(PlayEdits, ARunningBattleKeepsItsHerosRulesWhenTheHeroRowsAreCut) {
  Draft draft;
  // A wave of three that fall at a touch, and a sturdy one behind it.
  KeepWaves(draft, {Wave(3, 1, 3), Wave(30, 1'000'000, 1e5f)});
  PlayWorld world(draft);
  world.StartBattle();
  ASSERT_EQ(CurrentHero(), kHero);
  const std::string name = HeroRow(kHero).Name;
  const auto expectTheHeroItBeganWith = [&](const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(CurrentHero(), kHero);
    EXPECT_FALSE(HeroHas(kElementalAffinity));
    EXPECT_EQ(HeroRow(CurrentHero()).Name, name);
    EXPECT_EQ(LevelMgr::Instance()->hero->MaxHP(), HeroRow(kHero).HpArray.front());
    EXPECT_THAT(world->TakeErrors(), testing::IsEmpty());
  };

  EditRows(draft, HeroInfoExcelData::kPath, "HeroInfoList", &HeroInfoExcelData::HeroInfoList,
           [](std::vector<HeroInfo>& rows) { rows.resize(1); });
  world->RunFor(1);
  GameData::SetPlayerMoney(GameData::PlayerMoney() + 1);  // The store changes under the battle too.
  world->RunFor(1);
  expectTheHeroItBeganWith("in the first wave");

  MonsterMgr& spawner = *MonsterMgr::Instance();
  ASSERT_TRUE(world->RunUntil([&] { return spawner.WaveIndex() == 1; }, 10));
  world->RunFor(0.5f);
  expectTheHeroItBeganWith("as the next wave comes");

  for (const Ref<Monster>& monster : std::vector(spawner.AllMonsters())) {
    if (monster->Stats().HP == 1) monster->BeKilled();
  }
  const char* card = "ChoosePanel/Choose/ChooseGroup/Card1";
  ASSERT_TRUE(world->RunUntil([&] { return IsShown(card) && CanTap(ObjectAt(card)); }, 5));
  ASSERT_EQ(GameMgr::Instance()->CurStatus(), EGameStatus::Pause);
  expectTheHeroItBeganWith("while the choice is open");

  TapOn(*world, card);
  ASSERT_TRUE(world->RunUntil([] { return GameMgr::IsGaming(); }, 5));
  world->RunFor(2);
  expectTheHeroItBeganWith("in the play after the choice");

  // Back on the menus, and in the next battle, there is one hero, and the log says once why it is
  // not the stored one.
  World::Current().LoadScene(kGameSceneIndex);
  world->Step();
  EXPECT_EQ(CheckedHeroIndex(), 0);
  EXPECT_THAT(world->TakeErrors(),
              testing::ElementsAre("The stored hero index, 3, is out of range; 0 is used"));
  world.StartBattle();
  EXPECT_EQ(CurrentHero(), 0);
  EXPECT_TRUE(HeroHas(kElementalAffinity));
}

TEST(PlayEdits, TheWaveTableChangesTheNextBattleWhileTheRunningOnePlaysItsOwn) {
  Draft draft;
  // None of these rows is level 1's, so level 1 plays the whole table.
  KeepWaves(draft, {Wave(4, 44, 2), Wave(3, 77, 1e5f)});
  PlayWorld world(draft);
  world.StartBattle();
  MonsterMgr& spawner = *MonsterMgr::Instance();
  ASSERT_TRUE(world->RunUntil([&] { return spawner.GetAliveMonsterCount() > 0; }, 5));

  const auto edit = [&](const std::function<void(std::vector<MonsterWaveCreateInfo>&)>& change) {
    EditRows(draft, kWaves, "MonsterCreateInfos", &MonsterCreateExcelData::MonsterCreateInfos,
             change);
    world->RunFor(0.3f);
  };
  edit([](auto& rows) { rows.insert(rows.end(), 34, Wave(9, 999, 1)); });
  edit([](auto& rows) { rows.erase(rows.begin(), rows.begin() + 2); });
  edit([](auto& rows) { rows.clear(); });
  edit([](auto& rows) { rows.push_back(Wave(5, 123, 1e5f)); });

  // The battle that was running plays the two waves it began with, to the end.
  ASSERT_TRUE(world->RunUntil([&] { return spawner.GetAliveMonsterCount() == 7; }, 20));
  world->RunFor(2);
  EXPECT_EQ(spawner.GetAliveMonsterCount(), 7);
  EXPECT_EQ(spawner.WaveIndex(), 1);
  EXPECT_EQ(LevelMgr::Instance()->MaxWaveAmount(), 2);
  std::vector<int> health;
  for (const Ref<Monster>& monster : FindAll<Monster>()) health.push_back(monster->Stats().HP);
  EXPECT_THAT(health, testing::UnorderedElementsAre(44, 44, 44, 44, 77, 77, 77));

  world.NextBattle();
  ASSERT_TRUE(
      world->RunUntil([] { return MonsterMgr::Instance()->GetAliveMonsterCount() == 5; }, 10));
  EXPECT_EQ(LevelMgr::Instance()->MaxWaveAmount(), 1);
  for (const Ref<Monster>& monster : FindAll<Monster>()) EXPECT_EQ(monster->Stats().HP, 123);
}

// What a battle sets up when it starts, it keeps; the menus and the next battle see the edit.
struct StartTableCase {
  std::string name;
  std::function<void(Draft&)> edit;
  std::function<int()> seen;  // By the player, in a battle.
  int after;
};

TEST(PlayEdits, TheHeroTalentAndMonsterTablesChangeTheNextBattle) {
  const auto heroes = [](Draft& draft, const std::function<void(std::vector<HeroInfo>&)>& change) {
    EditRows(draft, HeroInfoExcelData::kPath, "HeroInfoList", &HeroInfoExcelData::HeroInfoList,
             change);
  };
  const std::vector<StartTableCase> cases{
      {"hero health",
       [&](Draft& draft) {
         heroes(draft, [](auto& rows) { rows.push_back(rows.front()); });
         heroes(draft, [](auto& rows) { At(rows, kHero).HpArray.assign(15, 7777); });
         heroes(draft, [](auto& rows) { rows.pop_back(); });
       },
       [] { return LevelMgr::Instance()->hero->Ability.HP; }, 7777},
      {"talent",
       [](Draft& draft) {
         EditRows(draft, TalentTreeExcelData::kPath, "TalentInfos",
                  &TalentTreeExcelData::TalentInfos, [](std::vector<TalentTreeItemInfo>& rows) {
                    rows.insert(rows.begin(), {1, 10, ETalentType::ATK, 5000});
                  });
       },
       [] { return HeroAttack() >= 5000 ? 1 : 0; }, 1},
      {"monster template",
       [](Draft& draft) {
         EditRows(draft, MonsterInfoExcelData::kPath, "MonsterInfoList",
                  &MonsterInfoExcelData::MonsterInfoList, [](std::vector<MonsterInfo>& rows) {
                    MonsterInfo another = rows.front();
                    another.ID = "7777";
                    rows.push_back(another);
                  });
       },
       [] {
         const Ref<Monster> made = MonsterMgr::Instance()->CreateMonster("7777");
         if (made) made->Owner().Destroy();
         return made ? 1 : 0;
       },
       1}};

  for (const StartTableCase& test : cases) {
    SCOPED_TRACE(test.name);
    Draft draft;
    KeepWaves(draft, SturdyWave());
    PlayWorld world(draft);
    world.StartBattle();
    const int before = test.seen();
    ASSERT_NE(before, test.after);
    test.edit(draft);
    world->RunFor(1);
    EXPECT_EQ(test.seen(), before) << "in the battle that was running";
    world.NextBattle();
    world->RunFor(0.5f);
    EXPECT_EQ(test.seen(), test.after) << "in the next battle";
  }
}

TEST(PlayEdits, TheMenusReadTheHeroAndTalentTablesAtOnce) {
  Draft draft;
  PlayWorld world(draft);
  ASSERT_TRUE(world->RunUntil([] { return ExcelDataMgr::Instance().Get() != nullptr; }, 10));
  world->RunFor(0.2f);
  EditRows(draft, HeroInfoExcelData::kPath, "HeroInfoList", &HeroInfoExcelData::HeroInfoList,
           [](std::vector<HeroInfo>& rows) {
             rows.erase(rows.begin());
             rows.front().Name = "Renamed";
           });
  EditRows(draft, TalentTreeExcelData::kPath, "TalentInfos", &TalentTreeExcelData::TalentInfos,
           [](std::vector<TalentTreeItemInfo>& rows) { rows.front().UnlockPrice = 4321; });
  world->RunFor(0.2f);
  EXPECT_EQ(ExcelDataMgr::Instance()->HeroInfos().front().Name, "Renamed");
  EXPECT_EQ(ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos.front().UnlockPrice, 4321);
}

TEST(PlayEdits, FeedbackPresetsPlayFromTheNextEvent) {
  Draft draft;
  KeepWaves(draft, SturdyWave());
  PlayWorld world(draft);
  world.StartBattle();
  FeedbackManager& feedback = *FeedbackManager::Instance();
  const auto vibrations = [&](GameFeedbackType type) {
    const std::int64_t before = Vibrator::Current().RequestCount();
    feedback.PlayDefaultVibration(type);
    return Vibrator::Current().RequestCount() - before;
  };
  ASSERT_EQ(vibrations(GameFeedbackType::Ball_HitWall), 0);  // 0.1 is too weak for the motor.

  const auto edit = [&](const std::function<void(std::vector<VibrationPreset>&)>& change) {
    EditRows(draft, kPresets, "vibrationPresets", &FeedbackPresets::vibrationPresets, change);
    world->RunFor(0.2f);
  };
  edit([](auto& rows) {
    const std::vector<VibrationPreset> copies = rows;
    for (int i = 0; i < 8; ++i) rows.insert(rows.end(), copies.begin(), copies.end());
    for (VibrationPreset& row : rows) {
      if (row.feedbackType == GameFeedbackType::Ball_HitWall) row.intensity = 0.9f;
    }
  });
  EXPECT_EQ(vibrations(GameFeedbackType::Ball_HitWall), 1);

  edit([](auto& rows) {
    std::erase_if(rows, [](const VibrationPreset& row) {
      return row.feedbackType == GameFeedbackType::Ball_HitWall;
    });
  });
  EXPECT_EQ(vibrations(GameFeedbackType::Ball_HitWall), 1) << "without a preset, strength 0.3";
  world->RunFor(1);
}

}  // namespace
}  // namespace Quarrow::Workbench
