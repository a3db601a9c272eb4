/*
 * Checks the frame around the menus: the tabs, the currency bar, the stamina countdown and the
 * start of a battle. The tests set the stored game data, boot a MenuWorld, and then tap or change
 * the data and read the result from the objects on screen. Values that decide what the menus open
 * on are set before Boot. Several taps put into one frame show that a screen that has just closed
 * or started something does not react again.
 */
#include <gmock/gmock.h>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "game/battle/flow/game_mgr.h"
#include "game/screens/menu_world.h"
#include "support/game/way_out.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;

// Starts from the three tab screens and drops those not shown. The result keeps the list's order,
// and a single entry proves that the other two are closed.
std::vector<std::string> OpenTabScreens() {
  std::vector<std::string> tables{"HeroPanel", "BeginPanel", "TalentTreePanel"};
  std::erase_if(tables, [](const std::string& table) { return !IsShown(table); });
  return tables;
}

Vec2 PlaceOf(const std::string& path) {
  return ObjectAt(path).Get<RectTransform>()->AnchoredPosition();
}

TEST(MainScreen, OpensOnTheComingLevelAndTheChosenHero) {
  MenuWorld world;
  // Both indices count from zero: level 6 reads "Level 7", and hero 2 is the actor Hero3.
  GameData::SetCurGameLevel(6);
  GameData::SetCurHeroIndex(2);
  world.Boot();

  EXPECT_THAT(OpenTabScreens(), ElementsAre("BeginPanel"));
  EXPECT_EQ(TextAt("BeginPanel/Level"), "Level 7");
  EXPECT_TRUE(IsShown("BeginPanel/Stage/Tilt/Actors/Hero3"));
  EXPECT_FALSE(IsShown("BeginPanel/Stage/Tilt/Actors/Hero1"));
}

TEST(MainScreen, ATabReplacesTheScreenAndTakesTheSelectedLook) {
  struct Case {
    std::string tab, table;
  };
  MenuWorld world;
  world.Boot();
  // The tab left by the next tap. The round starts and ends at the battle tab, so each of the
  // three is checked both when chosen and when left.
  std::string before = kBattleTab;
  for (const auto& [tab, table] : {Case{kHeroesTab, "HeroPanel"},
                                   {kTalentsTab, "TalentTreePanel"},
                                   {kBattleTab, "BeginPanel"}}) {
    world.Tap(tab);
    // Lets the marker and the icon finish moving, as their places are compared exactly.
    world.RunFor(0.3f);

    EXPECT_THAT(OpenTabScreens(), ElementsAre(table));
    EXPECT_EQ(PlaceOf("MainPanel/Bottom/Select").x, PlaceOf(tab).x);
    EXPECT_EQ(PlaceOf(tab + "/Icon").y, 40);
    EXPECT_EQ(PlaceOf(before + "/Icon").y, 0);
    EXPECT_TRUE(IsShown(tab + "/Name"));
    EXPECT_FALSE(IsShown(before + "/Name"));
    EXPECT_FALSE(IsShown(tab + "/RedPoint"));
    before = tab;
  }
}

TEST(MainScreen, TheLockedTabsAndTheSelectedOneChangeNothing) {
  MenuWorld world;
  world.Boot();
  // Holds on to this very object. Looking the path up again after a tap could not tell it from a
  // screen closed and built afresh.
  const Ref<Object> screen = ObjectAt("BeginPanel");

  for (const char* tab : {"MainPanel/Bottom/Shop", "MainPanel/Bottom/Trophies", kBattleTab}) {
    world.Tap(tab);
    EXPECT_TRUE(screen) << tab;
    EXPECT_TRUE(ObjectAt(kBattleTab).Get<Toggle>()->IsOn()) << tab;
  }
}

TEST(MainScreen, TheCurrencyBarFollowsThePurse) {
  MenuWorld world;
  GameData::SetPlayerMoney(9999);
  world.Boot();
  EXPECT_EQ(TextAt("MainPanel/Possessions/Coin/Amount"), "9999");
  EXPECT_EQ(TextAt("MainPanel/Possessions/Stamina/Amount"), "30/30");

  // No frame runs between these calls and the checks, so the bar has to change within the calls.
  // 9999 is still written out, while 9999 + 2501 = 12500 is shortened to "12.50K".
  GameData::AddMoney(2501);
  GameData::AddDiamond(7);
  GameData::AddStamina(-4);
  EXPECT_EQ(TextAt("MainPanel/Possessions/Coin/Amount"), "12.50K");
  EXPECT_EQ(TextAt("MainPanel/Possessions/Diamond/Amount"), "7");
  EXPECT_EQ(TextAt("MainPanel/Possessions/Stamina/Amount"), "26/30");
  GameData::AddDiamond(12493);
  EXPECT_EQ(TextAt("MainPanel/Possessions/Diamond/Amount"), "12.50K");
}

TEST(MainScreen, CountsDownToTheNextStamina) {
  constexpr char kCountdown[] = "MainPanel/Possessions/Stamina/Count down";
  MenuWorld world;
  // One short of the full 30, so there is a next point to count down to.
  GameData::SetPlayerStamina(29);
  world.Boot();
  Preferences& prefs = world.GetWorld().Prefs();

  // A stored text that is no date hides the countdown.
  prefs.SetString("LastUpdateTime", "some time ago");
  world.Step();
  EXPECT_FALSE(IsShown(kCountdown));

  // Stored times are whole seconds, and the clock stands a little past one.
  struct Case {
    double secondsAgo;
    const char* text;
  };
  // Points come every 120 s. 130 s and a fraction ago is 10 and a fraction into the second
  // interval, which leaves 109 whole seconds, 01:49. At 239 less than one second is left. A stamp
  // 10 s ahead adds 9 whole seconds to the 120, giving 02:09.
  for (const auto [secondsAgo, text] : {Case{130, "01:49"}, {239, "00:00"}, {-10, "02:09"}}) {
    const DateTime then{std::floor(Time::LocalNow().seconds) - secondsAgo};
    prefs.SetString("LastUpdateTime", then.ToText());
    world.Step();
    EXPECT_TRUE(IsShown(kCountdown));
    EXPECT_EQ(TextAt(kCountdown), text);
  }

  GameData::SetPlayerStamina(30);
  world.Step();
  EXPECT_FALSE(IsShown(kCountdown));
}

TEST(MainScreen, TakesNoTapInTheFrameThatClosedIt) {
  MenuWorld world;
  world.Boot();
  world.Tap(kHeroesTab);
  // The card closes the tab bar, so the tap on the talents tab later in the same frame must find
  // nothing that reacts.
  TapInOneFrame(world, {Card(0), kTalentsTab});
  EXPECT_EQ(OpenScreens(), "HeroPanel");

  world.Tap(OnInfoPage("BackBtn"));
  world.Tap(kBattleTab);
  TapInOneFrame(world, {kStartButton, kHeroesTab});
  EXPECT_EQ(OpenScreens(), "GamingPanel");
}

TEST(BeginScreen, StartBeginsOneBattleEvenForTwoTapsInAFrame) {
  MenuWorld world(GuideStep::UpgradeHero);
  world.Boot();

  // A second start would show as two attempts at level 0. The stamina stays at 30, so starting
  // costs none here.
  TapInOneFrame(world, {kStartButton, kStartButton});

  EXPECT_TRUE(GameMgr::IsGaming());
  EXPECT_EQ(GameData::GetLevelAttempts(0), 1);
  EXPECT_FALSE(IsShown("MainPanel"));
  EXPECT_EQ(GameData::GuideIndex(), 3);
  EXPECT_EQ(GameData::PlayerStamina(), 30);
  GameData::AddMoney(1);  // The closed screen no longer listens.
}

// A quick tap goes down and up within one frame, and its press belongs to the begin screen.
TEST(BeginScreen, TheTapOnStartHidesNeitherTheAimLineNorTheHint) {
  MenuWorld world(GuideStep::UpgradeHero);
  world.Boot();
  TapInOneFrame(world, {kStartButton});
  world.RunFor(0.1f);
  EXPECT_TRUE(Object::Find("ShootManager")->Get<LineRenderer>()->IsEnabled());
  EXPECT_TRUE(IsShown("GamingPanel/Tips"));
}

}  // namespace
}  // namespace Quarrow
