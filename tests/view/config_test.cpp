/*
 * Loads view configurations from a list and from a folder, and follows through the story of view
 * events which views are created, opened, closed and destroyed.
 */
#include "view/config/resource_view_config.h"
#include "view/config/view_config.h"
#include "view_world.h"

namespace Quarrow::NorvaneView {
namespace {

using ViewConfig = ViewWorld;

TEST_F(ViewConfig, AListNamesCachesAndOpensItsViews) {
  // Without a Table a view goes by its template's name, here A. The third entry repeats Start, so
  // it is logged and B keeps the name. isOnce makes Start be destroyed when it closes.
  mWorld.WriteContent("Config.yaml", R"(
ConfigName: Menus
DefaultViewTable: Start
GameViewList:
  - {View: {template: Views/A}, autoLoad: true}
  - {View: {template: Views/B}, Table: Start, isOnce: true}
  - {View: {template: Views/C}, Table: Start}
)");
  mViews.ResetConfig(Resources::Load<NV_ViewConfig>("Config").Shared());
  EXPECT_TRUE(mWorld.Logged("Init ViewConfig : Menus"));
  EXPECT_THAT(mWorld.TakeErrors(),
              testing::ElementsAre("[NorvaneView] View数据出现重名数据：Start"));
  EXPECT_EQ(Story(), "disposed, A init, Start init, Start open");
  EXPECT_FALSE(mViews.OpenView("B"));

  mViews.OpenViewAndCloseOther("A", true);
  EXPECT_EQ(Story(), "Start close, A open, Start destroy");
}

TEST_F(ViewConfig, AFolderKeepsOnlyItsPersistentViews) {
  mWorld.WriteContent("Config.yaml",
                      "{ResourceViewPath: Views/, DefaultView: B, persistenceList: [A, Missing]}");
  mViews.ResetConfig(Resources::Load<NV_Resource_ViewConfig>("Config").Shared());
  EXPECT_EQ(Story(), "disposed, A init, B init, B open");
  EXPECT_FALSE(mViews.OpenView("Missing"));

  mViews.OpenView("A");
  mViews.Dispose();
  mViews.CloseAllView();
  // B is destroyed after closing, while A, listed as persistent, is merely closed.
  EXPECT_EQ(Story(), "A open, B close, A close, B destroy");
}

}  // namespace
}  // namespace Quarrow::NorvaneView
