/*
 * Follows the tutorial step by step and checks that its hole and hand point at the control to tap,
 * that they stay away when they should, and that no player gets stuck. The guide index is the
 * shared state: a MenuWorld starts at a chosen step, taps raise the index, and the guide shows or
 * hides by the step, the money and the target's presence. Helpers turn the mask's hole into a
 * screen point and ask what a click there would reach. Other tests cover the drawing of the hole,
 * random tapping and a missing guide manager.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/host/offscreen_canvas.h"
#include "engine/ui/pointer_router.h"
#include "game/battle/flow/game_mgr.h"
#include "game/screens/guide/guide_mgr.h"
#include "game/screens/menu_world.h"

namespace Quarrow {
namespace {

constexpr int kPlenty = 10'000;

bool IsGuideShown() { return IsShown("Guide"); }

// The mask keeps its centre as a share of the screen, so (0.5, 0.5) on 540 by 960 is the point
// (270, 480).
Vec2 Hole() {
  return GuideMgr::Instance()->circularMaskRaycast->circleCenter * World::Current().screen.size;
}

// What a tap in the middle of the hole would click.
Ref<Object> Guided() { return IsGuideShown() ? ClickTargetAt(Hole()) : nullptr; }

// The target is checked before the tap, because the tap goes to the path and not to the hole. A
// failed ASSERT leaves only this function, so the calling test goes on.
void FollowGuideTo(MenuWorld& world, const std::string& path, int nextStep) {
  SCOPED_TRACE(path);
  ASSERT_EQ(Guided().Get(), &ObjectAt(path));
  EXPECT_LT(glm::distance(ScreenPointOf(ObjectAt("Guide/Hand")), Hole()), 0.5f);
  world.Tap(path);
  EXPECT_EQ(GameData::GuideIndex(), nextStep);
}

TEST(Tutorial, LeadsFromTheFirstBattleToTheFirstTalent) {
  for (const Vec2& shape : kScreenShapes) {
    MenuWorld world(GuideStep::StartBattle);
    world.GetWorld().screen.size = shape;
    world.Boot();
    FollowGuideTo(world, kStartButton, 1);
    EXPECT_TRUE(GameMgr::IsGaming());
    EXPECT_FALSE(IsGuideShown());

    GameData::SetPlayerMoney(kPlenty);
    world.Restart();
    world.GetWorld().screen.size = shape;
    world.Boot();
    FollowGuideTo(world, kHeroesTab, 2);
    FollowGuideTo(world, Card(0), 3);
    FollowGuideTo(world, OnInfoPage("UpgradeBtn"), 4);
    EXPECT_FALSE(IsGuideShown());
    world.Tap(OnInfoPage("BackBtn"));
    // From 4 the index reaches 6 by going back and tapping the tab, so a step is passed without a
    // tap of its own being followed here.
    FollowGuideTo(world, kTalentsTab, 6);
    FollowGuideTo(world, kTalentButton, 7);

    EXPECT_FALSE(IsGuideShown());
    EXPECT_EQ(GameData::GetHeroLevel(0), 1);
    EXPECT_EQ(GameData::TalentUnlockProgress(), 1);
  }
}

TEST(Tutorial, MovesOnUnseenForAPlayerWhoCannotPay) {
  MenuWorld world(GuideStep::OpenHeroes);
  world.Boot();
  // One coin less than the cheaper of the two first purchases, so neither can be paid. The prices
  // can be read because the game was booted once before.
  GameData::SetPlayerMoney(std::min(HeroRow(0).UpgradeCostArray[0], TalentRows()[0].UnlockPrice) -
                           1);
  world.Restart();
  world.Boot();

  for (const std::string& path : std::vector<std::string>{
           kHeroesTab, Card(0), OnInfoPage("UpgradeBtn"), OnInfoPage("BackBtn"), kTalentsTab}) {
    EXPECT_FALSE(IsGuideShown()) << path;
    world.Tap(path);
  }
  // At this last step the guide does show without the money, and the tap moves the index on to 7
  // although nothing can be bought.
  FollowGuideTo(world, kTalentButton, 7);
  EXPECT_FALSE(IsGuideShown());
}

TEST(Tutorial, PointsAtAFirstPurchaseFromExactlyItsPrice) {
  // Hero 0's first level, and the first talent, as the shipped tables price them.
  int heroLevel = 0;
  int talent = 0;
  {
    // This world only supplies the prices and ends with the block, before the cases build theirs.
    // The numbers are copied out to outlast it.
    MenuWorld world;
    world.Boot();
    heroLevel = HeroRow(0).UpgradeCostArray.at(0);
    talent = TalentRows().at(0).UnlockPrice;
  }

  const auto expectGuideOn = [](const std::string& path, bool canPay) {
    EXPECT_EQ(IsGuideShown(), canPay) << path;
    if (canPay) {
      EXPECT_EQ(Guided().Get(), &ObjectAt(path)) << path;
    }
  };
  // Each step's places in the order the player meets them, tapping each to reach the next.
  struct Case {
    GuideStep step;
    int price;
    std::vector<std::string> places;
  };
  const std::vector<Case> cases{
      {GuideStep::OpenHeroes, heroLevel, {kHeroesTab, Card(0), OnInfoPage("UpgradeBtn")}},
      {GuideStep::OpenTalents, talent, {kTalentsTab}}};
  for (const auto& [step, price, places] : cases) {
    // Both sides of the limit: one coin short keeps the guide away at each place, and the exact
    // price brings it up.
    for (const int coins : {price - 1, price}) {
      SCOPED_TRACE(coins);
      MenuWorld world(step);
      GameData::SetPlayerMoney(coins);
      world.Boot();
      for (const std::string& place : places) {
        expectGuideOn(place, coins == price);
        // Compares addresses to spot the last place, which is only looked at and not tapped, as
        // there is nothing further to reach.
        if (&place != &places.back()) world.Tap(place);
      }
    }
  }
}

TEST(Tutorial, PointsAtTheUpgradeButtonOnlyWhileItIsShown) {
  MenuWorld world(GuideStep::UpgradeHero);
  GameData::SetPlayerMoney(kPlenty);
  // Hero 1's page does not offer the upgrade. Browsing back to hero 0 does, and the guide must
  // come up then.
  world.OpenHero(1);
  EXPECT_FALSE(IsGuideShown());

  world.Tap(OnInfoPage("LastBtn"));
  FollowGuideTo(world, OnInfoPage("UpgradeBtn"), 4);
}

TEST(TutorialDrawing, TheHoleAloneIsClearAndLetsThePointerThrough) {
  MenuWorld world(GuideStep::StartBattle);
  const Vec2 screen(720, 960);
  world.GetWorld().screen.size = screen;
  world.Boot();
  const CircularMaskRaycast& mask = *GuideMgr::Instance()->circularMaskRaycast;
  const Vec2 hole = Hole();

  OffscreenCanvas canvas;
  // Draws the same screen with and without the guide, so that equal pixels mean a clear hole and
  // different ones mean shade. The guide must be active again before the hits are tested.
  const Bitmap guided = canvas.Draw();
  ObjectAt("Guide").SetActive(false);
  const Bitmap plain = canvas.Draw();
  ObjectAt("Guide").SetActive(true);

  for (const Vec2& way : {Vec2(-1, 0), Vec2(0, -1)}) {
    for (const float radii : {0.f, 0.95f, 1.05f, 2.f}) {
      // The radius is a share of the screen's height and is scaled by it in both directions, so
      // the hole is a circle and not an ellipse. 0.95 and 1.05 radii lie just inside and just
      // outside its rim.
      const Vec2 point = hole + way * (radii * mask.radius * screen.y);
      EXPECT_EQ(HitAt(point).Get() != &mask.Owner(), radii < 1) << radii;
      EXPECT_EQ(guided.At(point.x, point.y) == plain.At(point.x, point.y), radii < 1) << radii;
    }
  }
}

TEST(Tutorial, TheHoleFollowsItsTargetAndGoesWithIt) {
  MenuWorld world(GuideStep::OpenHeroes);
  GameData::SetPlayerMoney(kPlenty);
  world.Boot();

  // Changes the shape while the guide is up, so the hole has to be placed again by the next frame.
  world.GetWorld().screen.size = {1600, 900};
  world.Step();
  EXPECT_EQ(Guided().Get(), &ObjectAt(kHeroesTab));

  ObjectAt(kHeroesTab).SetActive(false);
  world.Step();
  EXPECT_FALSE(IsGuideShown());
}

// Every button that a tap can reach, the hole's neighbours among them.
std::vector<Vec2> LivePoints() {
  constexpr int kGrid = 24;
  std::vector<Ref<Object>> found;
  std::vector<Vec2> points;
  for (int cell = 0; cell < kGrid * kGrid; ++cell) {
    // Takes the middle of each cell: cell 25 is column 1, row 1, so 1.5 / 24 = 0.0625 of the width
    // and height. A target is listed once, at the first point that reaches it.
    const Vec2 share = (Vec2(cell % kGrid, cell / kGrid) + 0.5f) / float{kGrid};
    const Vec2 point = share * World::Current().screen.size;
    const Ref<Object> target = ClickTargetAt(point);
    if (!target || std::ranges::find(found, target) != found.end()) continue;
    found.push_back(target);
    points.push_back(point);
  }
  return points;
}

TEST(Tutorial, NeverTrapsAPlayerWhoTapsAnything) {
  constexpr int kTaps = 12;
  int run = 0;
  for (int step = 0; step <= static_cast<int>(GuideStep::Finished); ++step) {
    for (const int coins : {0, 55, kPlenty}) {
      MenuWorld world(static_cast<GuideStep>(step));
      // The run number seeds the choice of taps, so a failure that names its run can be repeated
      // exactly.
      Generator dice(++run);
      // Each step has three runs, one for each sum of money, so the run alone would tie a sum to
      // one shape. Adding the step shifts it: no coins get shape 1 at step 0 (run 1) and shape 2
      // at step 1 (run 4).
      world.GetWorld().screen.size = kScreenShapes[(run + step) % std::size(kScreenShapes)];
      GameData::SetPlayerMoney(coins);
      GameData::SetPlayerDiamond(coins);
      world.Boot();

      for (int tap = 0; tap < kTaps && !GameMgr::IsGaming(); ++tap) {
        // Searched anew before each tap, since the last one may have changed the screen. An empty
        // list means that the player is stuck.
        const std::vector<Vec2> points = LivePoints();
        ASSERT_FALSE(points.empty()) << "run " << run;
        world.Tap(dice.Pick(points));
      }

      // Whatever the guide still shows, following it moves the tutorial on.
      while (IsGuideShown()) {
        const int before = GameData::GuideIndex();
        world.Tap(Hole());
        // Demands a higher index after each tap, which also keeps this loop from running forever.
        ASSERT_GT(GameData::GuideIndex(), before) << "run " << run;
      }
    }
  }
}

TEST(Tutorial, GoesOnWithoutAGuideManager) {
  MenuWorld world;
  world.Boot();
  GuideMgr::Instance()->Owner().Destroy();
  // The world starts with the tutorial finished, so it is put back to its first step here, after
  // the manager is gone.
  GameData::SetGuideIndex(0);
  world.Tap(kHeroesTab);
  EXPECT_TRUE(world.Logged("GuideMgr.Instance为空，跳过新手引导隐藏"));
  world.Tap(kBattleTab);
  EXPECT_TRUE(world.Logged("GuideMgr.Instance为空，跳过新手引导显示"));

  world.Tap(kStartButton);
  // Starting the battle moves the index on from 0 to 1 even with no manager to show anything.
  EXPECT_EQ(GameData::GuideIndex(), 1);
}

}  // namespace
}  // namespace Quarrow
