/*
 * Ends battles in victory or defeat and follows the end screen from its opening to the return to
 * the menus. End clears some waves, then completes the game or kills the hero, and returns as the
 * screen appears, so the tests can measure time from that frame. They check the reward rows, the
 * delayed button and its growing label, and that the coins and diamonds arrive with the tap on the
 * button and not before.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "game/screens/battle_screens.h"
#include "game/screens/ending/reward_affix.h"
#include "game/screens/menu_world.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using testing::Contains;

// End tells a victory by the address of kVictory, so the constants below must be passed by
// reference; a copy of kVictory would count as a defeat.
struct Ending {
  std::string table, button, jingle;
  std::string label;  // For where the button leads: both lead back to the menus.
};
const Ending kVictory{"GameCompletePanel", "GameCompletePanel/ContinueBtn", "Sounds/LevelComplete",
                      "Continue"};
const Ending kDefeat{"GameFailPanel", "GameFailPanel/RetryBtn", "Sounds/LevelFail", "Main menu"};

// Three waves, worth 10, 20 and 30 coins, and the last 5 diamonds too.
BattleSetup PayingLevel() {
  std::vector<MonsterWaveCreateInfo> waves = IdleWaves(3);
  for (int i = 0; i < Count(waves); ++i) At(waves, i).WaveGoldCoinIncome = 10 * (i + 1);
  waves.back().WaveDiamondIncome = 5;
  return {.level = 2, .waves = waves};
}

// Returns in the frame in which the screen opens.
void End(BattleWorld& world, const Ending& ending, int wavesCleared) {
  ClearWaves(wavesCleared);
  // ClearWaves leaves the last choice open, and an open choice would hold up the defeat.
  world.CloseChoice();
  &ending == &kVictory ? world.Game().GameComplete() : KillHero();
  ASSERT_TRUE(world.RunUntil([&] { return IsShown(ending.table); }, 3));
}

std::vector<Ref<RewardAffix>> RowsOf(const Ending& ending) {
  return ObjectAt(ending.table).GetAllInChildren<RewardAffix>();
}

TEST(EndScreens, PayTheClearedWavesOnceAndOnlyAVictoryMovesOn) {
  struct Case {
    const Ending& ending;
    int wavesCleared;
    std::vector<std::string> rows;
    int coins, diamonds, level;
  };
  // All three waves pay 10 + 20 + 30 coins and the last one's 5 diamonds. A defeat after one wave
  // pays 10 coins and has no diamond row, and one without a cleared wave has no rows at all. Only
  // the victory moves on from level 2 to 3.
  for (const Case& c : {Case{kVictory, 3, {"x60 Art/Icons/Coin", "x5 Art/Icons/Diamond"}, 60, 5, 3},
                        {kDefeat, 1, {"x10 Art/Icons/Coin"}, 10, 0, 2},
                        {kDefeat, 0, {}, 0, 0, 2}}) {
    SCOPED_TRACE(c.wavesCleared);
    BattleWorld world(PayingLevel());
    const int coins = GameData::PlayerMoney();
    const int diamonds = GameData::PlayerDiamond();
    End(world, c.ending, c.wavesCleared);
    EXPECT_FALSE(IsShown("GamingPanel"));
    EXPECT_THAT(Audible(), Contains(c.ending.jingle));

    // The button appears after 1.2 s, so it is still hidden at 1.15 s and can be tapped after the
    // further 0.15 s.
    world.RunFor(1.15f);
    EXPECT_FALSE(IsShown(c.ending.button));
    std::vector<std::string> rows;
    for (const Ref<RewardAffix>& row : RowsOf(c.ending)) {
      rows.push_back(row->amountText->GetText() + " " + row->icon->sprite->resourcePath);
    }
    EXPECT_EQ(rows, c.rows);

    world.RunFor(0.15f);
    EXPECT_EQ(GameData::PlayerMoney(), coins);
    // The second tap falls in the same frame and must not pay the rewards again.
    TapInOneFrame(world, {c.ending.button, c.ending.button});
    world.RunFor(kSettleTime);
    EXPECT_TRUE(IsShown("BeginPanel"));
    EXPECT_EQ(GameData::PlayerMoney(), coins + c.coins);
    EXPECT_EQ(GameData::PlayerDiamond(), diamonds + c.diamonds);
    EXPECT_EQ(GameData::CurGameLevel(), c.level);
  }
}

TEST(EndScreens, TheButtonShowsAfterTheRewardsAndItsLabelPopsIn) {
  for (const Ending* ending : {&kVictory, &kDefeat}) {
    SCOPED_TRACE(ending->table);
    BattleWorld world(PayingLevel());
    End(world, *ending, 1);
    const Object& button = ObjectAt(ending->button);
    const Object& label = ObjectAt(ending->button + "/Text");

    // Hidden for 1.2 s, then shown at its own size with its label still too small to see.
    float open = 0;
    // The limit of 3 s turns a button that never shows into a failed expectation instead of an
    // endless loop.
    while (!IsShown(ending->button) && open < 3) {
      world.Step();
      open += HeadlessHost::kFrame;
    }
    // Time advances in whole frames, so the measurement may be off by a frame or so.
    EXPECT_NEAR(open, 1.2f, 1.5f * HeadlessHost::kFrame);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    EXPECT_LT(label.LocalScale().x, 0.05f);

    // The label grows over 0.3 s, overshooting a little before it comes to rest.
    std::vector<float> sizes;
    for (float shown = 0; shown < 0.3f; shown += HeadlessHost::kFrame) {
      world.Step();
      sizes.push_back(label.LocalScale().x);
      EXPECT_EQ(button.LocalScale(), Vec3(1));
    }
    EXPECT_THAT(sizes.front(), testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
    // A label that simply grew to its full size would stay at or below 1; this one must pass 1.05
    // on the way and be back at exactly 1 when the loop ends.
    EXPECT_GT(std::ranges::max(sizes), 1.05f);
    EXPECT_EQ(label.LocalScale(), Vec3(1));
    world.RunFor(kSettleTime);
    EXPECT_EQ(label.LocalScale(), Vec3(1));
    EXPECT_EQ(TextAt(ending->button + "/Text"), ending->label);
  }
}

TEST(EndScreens, ASecondTapStartsNoBattle) {
  // What lies under the button in the menus depends on the layout, so the taps are repeated for
  // each screen shape. The size is set before the end screen opens.
  for (const Vec2& shape : kScreenShapes) {
    BattleWorld world(PayingLevel());
    world.GetWorld().screen.size = shape;
    End(world, kDefeat, 0);
    world.RunFor(2);
    const Object& button = ObjectAt(kDefeat.button);
    // The point lies near the button's lower edge: with a bottom at -100 from the pivot it would
    // be at -85. It is carried to the world and then through the panel's own camera to the screen.
    const Vec3 lowDown = button.WorldPose().ToOuter(Vec3(0, 0.85f * RectOf(button).min.y, 0));
    const Vec2 point = button.GetInParents<Camera>()->WorldToScreenPoint(lowDown);
    // The first tap leads to the menus. The second hits the same point there and must leave the
    // start page open.
    for (int tap = 0; tap < 2; ++tap) {
      world.Tap(point);
      world.RunFor(kSettleTime);
      EXPECT_TRUE(IsShown("BeginPanel")) << "tap " << tap << " at " << shape.x;
    }
  }
}

TEST(EndScreens, TheSumsStopAtTheTablesEndAndADoubledRowPaysDouble) {
  BattleSetup setup = PayingLevel();
  setup.waves.front().WaveGoldCoinIncome = 6200;
  BattleWorld world(setup);
  const int coins = GameData::PlayerMoney();
  // Five waves are counted but the table has three, so the sum ends at 6200 + 20 + 30 = 6250.
  End(world, kVictory, 5);
  world.RunFor(2);

  RewardAffix& row = *RowsOf(kVictory).front();
  EXPECT_EQ(row.amountText->GetText(), "x6250");
  // Refreshing the row again adds its reward a second time, 2 x 6250 = 12500. The label shortens
  // that to thousands, and the tap pays the same doubled amount.
  row.RefreshUi();
  EXPECT_EQ(row.amountText->GetText(), "x12.50K");
  TapOn(world, kVictory.button);
  EXPECT_EQ(GameData::PlayerMoney(), coins + 12'500);
}

}  // namespace
}  // namespace Quarrow
