/*
 * Plays battles through the HUD and the pause page and checks what the player would see, hear or
 * be able to tap. Each test builds its own BattleWorld, changes the battle directly or by taps,
 * lets frames run, and reads texts, fill amounts, switches and panels back by their object paths.
 * Time scale is the state that ties the tests together: the speed button sets it, pausing stops
 * it, and leaving or resuming must put it back. Frames have to run before checks on things that
 * move or settle.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/screens/battle_screens.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kWave[] = "GamingPanel/InformationPanel/Wave/WaveTMP";
constexpr char kProgress[] = "GamingPanel/InformationPanel/Progress/Slider";
constexpr char kClock[] = "GamingPanel/InformationPanel/Time/TimeTMP";
constexpr char kSpeed[] = "GamingPanel/InformationPanel/Speed/SpeedTMP";
constexpr char kHint[] = "GamingPanel/Tips";
constexpr char kMusicSwitch[] = "GamingPanel/PauseGamePage/Music";
constexpr char kSoundSwitch[] = "GamingPanel/PauseGamePage/Sound";

float FillOf(std::string_view path) { return ObjectAt(path).Get<Image>()->FillAmount(); }
float RedAlpha() { return ObjectAt("GamingPanel/Red").Get<Image>()->GetColor().a; }
bool IsOn(std::string_view path) { return ObjectAt(path).Get<Toggle>()->IsOn(); }

TEST(Hud, FollowsTheWavesKillByKill) {
  // Three waves of four, so one step of progress fills 1/4 of the bar. A float holds 0.25 exactly,
  // which is why the comparison needs no tolerance.
  BattleWorld world({.waves = IdleWaves(3, 4)});
  EXPECT_EQ(TextAt(kWave), "1 / 3");
  EXPECT_EQ(FillOf(kProgress), 0);

  world.Level().LevelProgressGrow();
  EXPECT_EQ(FillOf(kProgress), 0.25f);

  ClearWaves(1);
  EXPECT_EQ(TextAt(kWave), "2 / 3");
  EXPECT_EQ(FillOf(kProgress), 0);
}

TEST(Hud, ShowsHealthAndFlashesAfreshAtEveryHit) {
  BattleWorld world;
  EXPECT_EQ(TextAt("GamingPanel/血条/HPTMP"), "1000");
  EXPECT_EQ(RedAlpha(), 0);

  // At 1000 armour a hit of 500 costs half, 250, so health falls from 1000 to 750 and the bar to
  // 0.75. The armour itself is not used up.
  world.TheHero().Ability.Armor = 1000;
  world.TheHero().BeAttacked(500);
  EXPECT_EQ(TextAt("GamingPanel/血条/HPTMP"), "750");
  EXPECT_EQ(TextAt("GamingPanel/血条/ArmorTMP"), "1000");
  EXPECT_EQ(FillOf("GamingPanel/血条/Fill"), 0.75f);

  world.RunFor(0.15f);
  // This second hit must put the alpha back at 1. From there it is near 0.25 after 0.1 s, with a
  // tolerance for the frame steps, and 0 after 0.25 s in all.
  world.TheHero().BeAttacked(1);
  EXPECT_EQ(RedAlpha(), 1);
  world.RunFor(0.1f);
  EXPECT_NEAR(RedAlpha(), 0.25f, 0.1f);
  world.RunFor(0.15f);
  EXPECT_EQ(RedAlpha(), 0);
}

TEST(Hud, TheClockKeepsRealTimeWhateverTheFrameRateTheSpeedOrThePause) {
  struct Case {
    int frameRate;
    float timeScale;
  };
  BattleWorld world;
  // Each case plays five real seconds, such as 120 frames of 1/24 s, and must add 5 to the clock
  // even at scale 3 or 0. Starting at 120.5 keeps the end, 125.5, half a second away from where
  // the text would change, so summed rounding errors cannot alter it.
  for (const auto [frameRate, timeScale] : {Case{60, 1}, {24, 1}, {144, 3}, {60, 0}}) {
    world.Level().TotalGameTime = 120.5f;
    Time::SetScale(timeScale);
    for (int frame = 0; frame < 5 * frameRate; ++frame) world.Step(1.f / frameRate);
    EXPECT_NEAR(world.Level().TotalGameTime, 125.5f, 0.01f) << frameRate;
    EXPECT_EQ(TextAt(kClock), "02:05");
  }

  // 6000 s are 100 minutes: the minutes run on past 59 and take a third digit.
  world.Level().TotalGameTime = 6000;
  world.Step();
  EXPECT_EQ(TextAt(kClock), "100:00");
}

TEST(Hud, TheSpeedCyclesAndOutlastsAPause) {
  BattleWorld world;
  // Five taps make a full round and stop at x3, so the pause below starts from a speed that a
  // plain reset to 1 would not restore.
  for (const char* label : {"x2", "x3", "x1", "x2", "x3"}) {
    TapOn(world, kSpeedButton);
    EXPECT_EQ(TextAt(kSpeed), label);
  }

  Pause(world);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(ObjectAt(kPausePage).LocalScale(), Vec3(1));  // It popped up though time stands still.
  EXPECT_FALSE(CanTap(ObjectAt(kSpeedButton)));

  TapOn(world, kResumeButton);
  EXPECT_FALSE(IsShown(kPausePage));
  EXPECT_EQ(Time::Scale(), 3);
  EXPECT_EQ(TextAt(kSpeed), "x3");
}

TEST(Hud, TheHintShowsAtFirstAndThenAfterHalfAMinuteWithoutATouch) {
  BattleWorld world;
  world.Step();
  EXPECT_TRUE(IsShown(kHint));

  // A finger held down counts as a touch for as long as it stays, so 31 s bring no hint. The wait
  // starts at the release, and 29.9 s and then 30.1 s fall on either side of its end.
  world.Press(ScreenPointOf(ObjectAt(kHint)));
  world.RunFor(31);
  EXPECT_FALSE(IsShown(kHint));

  world.Release();
  world.RunFor(29.9f);
  EXPECT_FALSE(IsShown(kHint));
  world.RunFor(0.2f);
  EXPECT_TRUE(IsShown(kHint));

  // The half minute is one of game time: a third of it at speed 3, and no end while time stands
  // still.
  struct Case {
    float scale, shownAfter;  // In real seconds.
  };
  // At scale 3 the hint is due after 10 real seconds and is checked at 9.9 and 10.1. At scale 0
  // the 1000 stands for never: the run is capped at 60 s, and the hint must still be hidden at
  // 60.1.
  for (const auto [scale, shownAfter] : {Case{3, 10}, {0, 1000}}) {
    SCOPED_TRACE(scale);
    world.Tap(ScreenPointOf(ObjectAt(kHint)));
    Time::SetScale(scale);
    world.RunFor(std::min(shownAfter, 60.f) - 0.1f);
    EXPECT_FALSE(IsShown(kHint));
    world.RunFor(0.2f);
    EXPECT_EQ(IsShown(kHint), shownAfter < 60);
  }
}

TEST(PausePage, HomeLeadsToTheMenusWithoutAReward) {
  std::vector<MonsterWaveCreateInfo> waves = IdleWaves(3);
  // Gives the cleared wave an income, so that a payout on the way home would show as a difference
  // in coins.
  waves.front().WaveGoldCoinIncome = 10;
  BattleWorld world({.waves = waves});
  ClearWaves(1);
  world.CloseChoice();
  world.Step();
  const int coins = GameData::PlayerMoney();

  Pause(world);
  // The second tap on the same button must do no harm. Going home must also undo the pause's scale
  // of 0 and leave the level index at 0, as the battle was not won.
  TapInOneFrame(world, {kHomeButton, kHomeButton});
  world.RunFor(kSettleTime);

  EXPECT_TRUE(CanTap(ObjectAt("BeginPanel/StartBtn")));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GameData::PlayerMoney(), coins);
  EXPECT_EQ(GameData::CurGameLevel(), 0);
}

TEST(PausePage, LeadsHomeFromALevelThatCouldNotBeSetUp) {
  // With no monsters in the table, setting up the level fails and must be reported once, not again
  // in the two seconds that follow or on the way home.
  BattleWorld world({.shippedTables = true,
                     .content = {{"Excels/MonsterCreateData1.yaml", "MonsterCreateInfos: []"}}});
  EXPECT_THAT(world.TakeErrors(), Contains(HasSubstr("in LevelMgr.Init")).Times(1));
  world.RunFor(2);

  Pause(world);
  TapOn(world, kHomeButton);
  world.RunFor(kSettleTime);
  EXPECT_TRUE(IsShown("BeginPanel"));
  EXPECT_THAT(world.TakeErrors(), IsEmpty());
}

TEST(PausePage, GivesWayToAChoiceThatOpensAsItIsPressed) {
  BattleWorld world({.waves = IdleWaves(3)});
  TapOn(world, kPauseButton);
  // Ends the wave straight after the pause tap, with no frames run in between by the test, so the
  // choice opens while the pause page is still coming up.
  world.Level().LevelProgressGrow();
  world.RunFor(kSettleTime);
  EXPECT_FALSE(IsShown(kPausePage));
  EXPECT_FALSE(CanTap(ObjectAt(kPauseButton)));

  TapOn(world, kFirstCard);
  EXPECT_EQ(world.Status(), EGameStatus::Gaming);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(PausePage, DoesNotOpenOnceTheBattleIsDecided) {
  BattleWorld world;
  world.Game().GameComplete();
  TapInOneFrame(world, {kPauseButton, kHomeButton});
  EXPECT_FALSE(IsShown(kPausePage));
  EXPECT_TRUE(world.RunUntil([] { return IsShown("GameCompletePanel"); }, 3));
}

TEST(PausePage, ItsSwitchesActAtOnceAndAreRemembered) {
  BattleWorld world;
  Pause(world);
  // Music starts switched off and sound switched on, so the taps below turn each switch the other
  // way.
  EXPECT_FALSE(IsOn(kMusicSwitch));
  EXPECT_TRUE(IsOn(kSoundSwitch));
  EXPECT_THAT(Audible(), Not(Contains("Sounds/BattleMusic")));

  TapOn(world, kMusicSwitch);
  EXPECT_THAT(Audible(), testing::IsSupersetOf({"Sounds/BattleMusic", "Sounds/ButtonClick"}));
  TapOn(world, kSoundSwitch);
  // The sound switch acts before its own click would be heard, so only the music is left.
  EXPECT_THAT(Audible(), ElementsAre("Sounds/BattleMusic"));

  // Starts the game anew, so the switches can only have kept their positions through what was
  // stored.
  world.Restart();
  world.Boot();
  EXPECT_THAT(Audible(), ElementsAre("Sounds/MenuMusic"));
  TapOn(world, "BeginPanel/StartBtn");
  TapOn(world, kPauseButton);
  EXPECT_THAT(Audible(), ElementsAre("Sounds/BattleMusic"));
  world.RunFor(kSettleTime);
  EXPECT_TRUE(IsOn(kMusicSwitch));
  EXPECT_FALSE(IsOn(kSoundSwitch));

  TapOn(world, kMusicSwitch);
  EXPECT_THAT(Audible(), IsEmpty());
  TapOn(world, kSoundSwitch);
  EXPECT_THAT(Audible(), Contains("Sounds/ButtonClick"));
}

}  // namespace
}  // namespace Quarrow
