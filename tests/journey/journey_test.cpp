// The shipped game from end to end, played through the pointer.

#include <gmock/gmock.h>

#include <sstream>

#include "game/battle/balls/shoot_manager.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "support/game/game_world.h"
#include "support/game/on_screen.h"
#include "support/game/playtest.h"
#include "support/game/scripted_player.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr int kTutorialFinished = static_cast<int>(GuideStep::Finished);

// Bundles the stored values so that one comparison covers them all; of heroes and levels it looks
// only at number 0.
auto Progress() {
  return std::tuple(GameData::CurGameLevel(), GameData::GuideIndex(), GameData::GetHeroLevel(0),
                    GameData::TalentUnlockProgress(), GameData::PlayerMoney(),
                    GameData::PlayerDiamond(), GameData::GetLevelFirstClearTime(0));
}

TEST(Journey, ANewPlayerWinsABattleFinishesTheTutorialAndFindsItAllStored) {
  GameWorld world;
  world.Boot();
  ScriptedPlayer player(world, 1);
  player.spends = false;
  EXPECT_TRUE(player.PlayBattle().won);
  player.VisitMenus();

  EXPECT_EQ(GameData::GuideIndex(), kTutorialFinished);
  EXPECT_EQ(GameData::GetHeroLevel(0), 1);
  EXPECT_EQ(GameData::TalentUnlockProgress(), 1);
  EXPECT_GT(GameData::PlayerDiamond(), 0);
  // Taken before the restart, so that the comparison after the next Boot() shows what came back
  // from storage.
  const auto progress = Progress();

  world.Restart();
  world.Boot();
  EXPECT_EQ(Progress(), progress);
  // Levels count from 0 in storage and from 1 on screen: one win makes 1, shown as "Level 2".
  EXPECT_EQ(TextAt("BeginPanel/Level"), "Level 2");
  EXPECT_FALSE(IsShown("Guide"));
}

TEST(Journey, ADefeatKeepsTheLevelAndLeadsBackToTheMenus) {
  // Counted from 0, so 30 is already past the end, as the playtest below on level 30 shows.
  constexpr int kLastLevel = 29;
  GameWorld world;
  GameData::SetCurGameLevel(kLastLevel);
  world.Boot();
  EXPECT_FALSE(ScriptedPlayer(world, 1).PlayBattle().won);
  EXPECT_EQ(GameData::CurGameLevel(), kLastLevel);
  EXPECT_TRUE(CanTap(ObjectAt("BeginPanel/StartBtn")));
}

TEST(Journey, LongerBattlesLetAPlayerMixAndEvolve) {
  constexpr int kMostBattles = 10;
  GameWorld world;
  GameData::SetGuideIndex(kTutorialFinished);
  GameData::SetHeroLevel(0, 14);
  GameData::SetPlayerMoney(10'000);  // For rerolls.
  world.Boot();

  bool mixed = false, evolved = false;
  ScriptedPlayer player(world, 1);
  // Looks at the balls in each frame and keeps what it has seen, since a ball may be gone when the
  // battle ends.
  player.onFrame = [&] {
    for (const Ref<BaseBullet> ball : ShootManager::Instance()->AllBullets()) {
      mixed |= !ball->IsSingle();
      evolved |= IsEvolved(At(ball->currentBulletType, 0));
    }
  };
  for (int battle = 0; battle < kMostBattles && !(mixed && evolved); ++battle) {
    // A win moves the level on, so it is set back before each battle.
    GameData::SetCurGameLevel(4);
    player.PlayBattle();
  }
  EXPECT_TRUE(mixed);
  EXPECT_TRUE(evolved);
}

std::string ReportOf(const PlaytestOptions& options, bool passes = true) {
  std::ostringstream report;
  EXPECT_EQ(RunPlaytest(options, report), passes);
  return report.str();
}

TEST(Playtest, OneSeedGivesOneReport) {
  const std::string report = ReportOf({.seed = 5});
  // One line for the battle on level 0, then one for the state after it, already at level 1.
  EXPECT_THAT(
      Split(Trim(report), '\n'),
      ElementsAre(
          MatchesRegex(
              R"(\{"level":0,"hero":0,"outcome":"won","waves":[0-9]+,"seconds":[0-9]+\.[0-9]\})"),
          MatchesRegex(R"(\{"level":1,"guide":7,"errors":0,"hash":"[0-9a-f]{16}"\})")));
  EXPECT_EQ(ReportOf({.seed = 5}), report);
  // A different seed has to change the report, or the match above would prove nothing about the
  // seed.
  EXPECT_NE(ReportOf({.seed = 6}), report);
}

TEST(Playtest, PlaysNoFurtherThanTheLastLevel) {
  const ScratchFolder data;
  data.Write("preferences.json", R"({"CurGameLevel": "30", "GuideIndex": "7"})");
  // The report opens with the closing line itself, whose second field is guide; a battle line
  // would have hero there.
  EXPECT_THAT(ReportOf({.dataFolder = data.Path()}),
              testing::StartsWith(R"({"level":30,"guide":7)"));
}

TEST(Playtest, FailsOnALoggedError) {
  const ScratchFolder data;
  data.Write("preferences.json", R"({"CurHeroIndex": "99"})");
  // With no battle played, an out-of-range hero index is enough to fail the run.
  EXPECT_THAT(ReportOf({.battles = 0, .dataFolder = data.Path()}, false),
              HasSubstr(R"("errors":1)"));
}

TEST(Playtest, GivesUpOnABattleThatStandsStill) {
  GameWorld world;
  // Written before Boot(). The only wave has one monster and a NextWaveTime of 9999, so
  // PlayBattle() has to give up by throwing rather than wait it out.
  world.WriteContent("Excels/MonsterCreateData1.yaml",
                     "MonsterCreateInfos: [{Level: 1, MonsterAmount: 1, NextWaveTime: 9999,"
                     " CreateMonsterId: ['1001'], CreateMonsterCount: [1], CreateMonsterHp: [1],"
                     " CreateMonsterAttack: [1]}]");
  world.Boot();
  EXPECT_THAT([&] { ScriptedPlayer(world, 1).PlayBattle(); },
              testing::ThrowsMessage<Error>(HasSubstr("stuck")));
}

}  // namespace
}  // namespace Quarrow
