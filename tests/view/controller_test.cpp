/*
 * Drives an NV_Controller through ViewWorld and compares the order in which the views' Teller
 * modules record their hooks. Story() and Showing() step the world first, so pending destructions
 * are done, and Story() also empties the record, so a bare call drops what the setup told. A cue
 * lets a test act from inside a hook, while the controller is still at work. The last test covers
 * SingletonTemplate in a world of its own.
 */
#include "view/singleton_template.h"
#include "view_world.h"

namespace Quarrow::NorvaneView {
namespace {

using Controller = ViewWorld;

TEST_F(Controller, AClosedViewIsHiddenAndReusedButAOnceViewIsBuiltAgain) {
  for (const char* table : {"A", "Once"}) {
    mViews.OpenView(table);
    mViews.CloseView(table);
    // The second close adds no line to the story.
    mViews.CloseView(table);
    EXPECT_EQ(Showing(), "");
    mViews.OpenView(table);
    mViews.CloseView(table);
  }
  EXPECT_EQ(Story(),
            "A init, A open, A close, A open, A close, "
            "Once init, Once open, Once close, Once removed, Once destroy, "
            "Once init, Once open, Once close, Once removed, Once destroy");
  EXPECT_FALSE(mViews.ContainsKeyView("Once"));

  // The hidden view can still be fetched, but closing it again only logs and runs no hook.
  mViews.GetView<NV_AbstractView>("A")->CloseView();
  EXPECT_TRUE(mWorld.Logged("A view is Closed"));
  EXPECT_EQ(Story(), "");
}

TEST_F(Controller, AnOpenViewIsOpenedAgainOrJoinedByASecondThatIsNotKept) {
  const auto first = mViews.OpenView("A");
  EXPECT_TRUE(mViews.OpenView("A", true) == first);
  const auto second = mViews.OpenView("A", false);
  EXPECT_EQ(Showing(), "A A");
  mViews.CloseAllView();
  mWorld.Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  // With false, another A is built only while the kept one shows. Here that one is hidden, so it
  // is opened again.
  EXPECT_TRUE(mViews.OpenView("A", false) == first);

  // Closing by table passes over the hidden first view to the one that shows.
  const auto third = mViews.OpenView("A", false);
  first->CloseView();
  mViews.CloseView("A");
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(third);
}

TEST_F(Controller, HigherLayersStayOnTopAndTheLatestLeadsItsLayer) {
  mViews.OpenView("A", 1, true);
  Object::Create("Not a view", mRoot);
  mViews.CacheView("D");
  mViews.OpenView("B");
  mViews.OpenView("C");
  EXPECT_EQ(Showing(), "B C A");
  mViews.OpenView("D", 1, true);
  mViews.OpenView("B");
  EXPECT_EQ(Showing(), "C B A D");
}

TEST_F(Controller, NothingOpensForAnUnknownTableOrOneWithoutARecord) {
  mViews.OpenView("A");
  EXPECT_FALSE(mViews.OpenView("Unknown"));
  EXPECT_TRUE(mWorld.Logged("未找到指定table --- Unknown</color>"));
  // ContainsKey accepts this table, but no template was written for it, so OnAddView returns null.
  EXPECT_FALSE(mViews.OpenView("Missing"));
  EXPECT_FALSE(mViews.OpenViewAndCloseOther("", true));
  EXPECT_EQ(Showing(), "A");
}

TEST_F(Controller, ClosingManyPassesNoneOverWhileViewsLeaveThePool) {
  // Each Once view leaves the pool as it closes, so a plain pass by rising index would skip one of
  // the three.
  for (int i = 0; i < 3; ++i) mViews.OpenView("Once", false);
  mViews.OpenView("A");
  mViews.CloseTableViews("Once");
  EXPECT_EQ(Showing(), "A");

  mViews.OpenView("Once");
  mViews.OpenView("B");
  Story();
  // Takes Once out of the pool in the middle of the controller's pass, which must still reach A.
  // Its destruction waits for the step in Story(), so it is told after C opens.
  Teller::cues["B close"] = [&](Teller&) { mViews.CloseView("Once"); };
  mViews.OpenViewAndCloseOther("C", true);
  EXPECT_EQ(Story(), "B close, Once close, Once removed, A close, C init, C open, Once destroy");
}

TEST_F(Controller, DestroyViewClosesFirstButClearingDoesNot) {
  mViews.OpenView("A");
  mViews.OpenView("B");
  Story();
  mViews.DestroyView("A");
  EXPECT_EQ(Story(), "A close, A removed, A destroy");

  mViews.ResetConfig(nullptr);
  EXPECT_THAT(mWorld.TakeErrors(), testing::ElementsAre("NorvaneView Init error, Config is Null"));
  EXPECT_EQ(Showing(), "B");
  // The new config disposes of the old one and destroys B with no "B close".
  mViews.ResetConfig(std::make_shared<TellingConfig>());
  EXPECT_EQ(Story(), "disposed, B destroy");
}

TEST_F(Controller, AOnceViewThatClosesAsItOpensIsGone) {
  Teller::cues["Once open"] = [](Teller& module) { module.ViewConnector->CloseView(); };
  mViews.OpenView("Once");
  EXPECT_EQ(Story(), "Once init, Once open, Once close, Once removed, Once destroy");
}

TEST_F(Controller, AViewOpensAnotherAndMayCloseItself) {
  // The true makes B close as it opens C.
  mViews.OpenView("A")->OpenView("B")->OpenView("C", true);
  EXPECT_EQ(Showing(), "A C");
  EXPECT_FALSE(Object::Create("Stray")->Add<NV_ModuleConnector>()->OpenView("D"));
}

TEST_F(Controller, AViewThatWentWithItsSceneIsBuiltAgain) {
  mViews.OpenView("A")->Owner().Destroy();
  mWorld.Step();
  mViews.OpenViewAndCloseOther("A", true);
  EXPECT_EQ(Story(), "A init, A open, A destroy, A init, A open");
}

struct Lonely : SingletonTemplate<Lonely> {};

TEST(SingletonTemplate, FindsTheScenesOneOrElseMakesIt) {
  TestWorld world;
  Object::Create("Placed")->Add<Lonely>();
  EXPECT_EQ(Lonely::Instance()->Owner().Name(), "Placed");
  Lonely::Instance()->Owner().Destroy();
  world.Step();
  EXPECT_EQ(Lonely::Instance()->Owner().Name(), "Lonely");
}

}  // namespace
}  // namespace Quarrow::NorvaneView
