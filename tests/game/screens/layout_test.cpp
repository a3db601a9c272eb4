#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/screens/battle_screens.h"
#include "game/screens/menu_world.h"

namespace Quarrow {
namespace {

constexpr float kThumb = 130;  // In canvas units.
constexpr char kInfoPage[] = "HeroPanel/角色属性页";

// Every control that shows there, and can be worked, lies wholly on the screen, is uncovered, and
// fits a thumb. A locked tab stays where a thumb could miss it for its neighbour, so it counts too.
void ExpectUsable(std::string_view path, int controls) {
  const Object& page = ObjectAt(path);
  const Rect screen{Vec2(0), page.GetInParents<Canvas>()->Size()};
  int found = 0;
  page.Walk(Inactive::Skip, [&](const Object& object) {
    if (!object.Get<Button>() && !object.Get<Toggle>()) return;
    ++found;
    SCOPED_TRACE(Format("{0} in {1}", object.Name(), path));
    const Vec2 min = object.WorldPose().ToOuter(Vec3(RectOf(object).min, 0));
    const Vec2 max = object.WorldPose().ToOuter(Vec3(RectOf(object).max, 0));
    EXPECT_TRUE(CanTap(object));
    EXPECT_TRUE(screen.Contains(min) && screen.Contains(max));
    EXPECT_GE(std::min(max.x - min.x, max.y - min.y), kThumb);
  });
  EXPECT_EQ(found, controls) << path;
}

TEST(BattleScreens, CanBeWorkedOnEveryShapeOfScreen) {
  for (const Vec2& shape : kScreenShapes) {
    SCOPED_TRACE(shape.x);
    BattleWorld world({.waves = IdleWaves(3)});
    world.GetWorld().screen.size = shape;
    GameData::AddMoney(100);
    world.Step();
    ExpectUsable("GamingPanel", 2);

    Pause(world);
    ExpectUsable(kPausePage, 4);
    TapOn(world, kResumeButton);

    ClearWaves(1);
    world.RunFor(kSettleTime);
    ExpectUsable("ChoosePanel", 4);
    ObjectAt("ChoosePanel/Choose").SetActive(false);
    ObjectAt("ChoosePanel/Mix").SetActive(true);
    world.RunFor(kSettleTime);
    ExpectUsable("ChoosePanel", 10);
    world.CloseChoice();

    KillHero();
    world.RunFor(4);
    ExpectUsable("GameFailPanel", 1);
  }
}

TEST(MenuScreens, CanBeWorkedOnEveryShapeOfScreen) {
  for (const Vec2& shape : kScreenShapes) {
    SCOPED_TRACE(shape.x);
    MenuWorld world;
    world.GetWorld().screen.size = shape;
    GameData::SetPlayerMoney(100'000);
    world.Boot();
    ExpectUsable("MainPanel", 5);
    ExpectUsable("BeginPanel", 1);

    world.Tap(kHeroesTab);
    ExpectUsable("HeroPanel/英雄界面", Count(ExcelDataMgr::Instance()->HeroInfos()));
    world.Tap(Card(1));
    world.RunFor(kSettleTime);
    ExpectUsable(kInfoPage, 8);  // Itself, browse both ways, buy, go back and three skills.
    world.Tap(OnInfoPage("LastBtn"));
    ExpectUsable(kInfoPage, 8);  // Upgrade in the place of buy.
    world.Tap(OnInfoPage("BackBtn"));

    world.Tap(kTalentsTab);
    world.RunFor(kSettleTime);
    ExpectUsable("TalentTreePanel", 1);
  }
}

}  // namespace
}  // namespace Quarrow
