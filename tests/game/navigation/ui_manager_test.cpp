/*
 * Opens and closes screens through UIManager, and through a controller and configuration built by
 * hand where a test needs to look inside. The fixture writes a few YAML templates and two scenes,
 * then runs the world until the loader in the first scene has brought up the second, whose Canvas
 * is the parent of the views. Each test must call UIManager::Init with that Canvas before it asks
 * for the instance. The recurring concern is lifetime: which views, templates and tables are still
 * there after a close, a scene change or a disposal.
 */
#include "game/navigation/ui_manager.h"

#include <gtest/gtest.h>

#include "game/navigation/ui_config.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/components.h"
#include "support/test_world.h"
#include "view/components.h"

namespace Quarrow {
namespace {

// The real boot loader, over a view bundle with one good template and one that is no view.
class Navigation : public testing::Test {
 protected:
  // Components are registered before the scenes run, because the YAML refers to them by name.
  Navigation() {
    RegisterServiceComponents();
    RegisterViewComponents();
    const std::string bundles = "AssetBundles/resources/";
    mWorld.WriteContent(bundles + "uiprefabs/HeroPanel.yaml", "NV_ModuleConnector: {}");
    for (const char* name : {"uiprefabs/MainPanel", "heroprefabs/Hero", "monsterprefabs/Monster"}) {
      mWorld.WriteContent(bundles + name + ".yaml", "active: true");
    }
    mWorld.WriteContent("Boot.yaml", "children: {Loader: {ABResourceMgr: {DontDestroy: true}}}");
    mWorld.WriteContent("Game.yaml", "children: {Canvas: {}}");
    // Only the Game scene has a Canvas, so finding one means that the loader has finished and
    // changed the scene.
    mWorld.RunUntil([] { return static_cast<bool>(Canvas()); }, 1);
  }

  static Ref<Object> Canvas() { return Object::Find("Canvas"); }

  TestWorld mWorld{WorldSetup{.scenes = {"Boot", "Game"}}};
};

TEST_F(Navigation, ThereIsNoControllerBeforeInitAndANewOneAfterEach) {
  EXPECT_FALSE(UIManager::Instance());
  EXPECT_TRUE(mWorld.Logged("UIManager Not Init"));

  int completions = 0;
  UIManager::Init(Canvas(), [&] { ++completions; });
  // The callback has run by the time Init returns, and Init alone opens no view.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Canvas()->ChildCount(), 0);
  UIManager::Instance()->OpenView(UIPanel::HeroPanel);

  // Loading the scene again replaces the Canvas, so a view opened after the second Init must hang
  // under the new one and not be the view left from before.
  mWorld.GetWorld().LoadScene(kGameSceneIndex);
  mWorld.Step();
  UIManager::Init(Canvas());
  EXPECT_TRUE(UIManager::Instance()->OpenView(UIPanel::HeroPanel)->Owner().IsWithin(*Canvas()));
}

TEST_F(Navigation, AScreenIsBuiltAfreshAtEachOpening) {
  UIManager::Init(Canvas());
  const auto first = UIManager::Instance()->OpenView(UIPanel::HeroPanel);
  // Passing false puts a second view of the same panel beside the open one.
  const auto twin = UIManager::Instance()->OpenView(UIPanel::HeroPanel, false);
  UIManager::Instance()->CloseAllView();
  const auto again = UIManager::Instance()->OpenView(UIPanel::HeroPanel);
  // The closed views are checked after a step, by when they are destroyed and their Refs have
  // turned false.
  mWorld.Step();
  EXPECT_FALSE(first || twin);
  EXPECT_TRUE(again->isOpen);
}

TEST_F(Navigation, ATemplateIsHeldOnlyWhileAViewBuiltFromItLives) {
  const auto config = std::make_shared<UI::UIConfig>();
  NorvaneView::NV_Controller views(config, Canvas());
  EXPECT_FALSE(config->HoldsRecord(UIPanel::HeroPanel));
  const auto first = views.OpenView(UIPanel::HeroPanel);
  const auto twin = views.OpenView(UIPanel::HeroPanel, false);
  // Two views share the template's record: closing one leaves it held, closing the other lets it
  // go, and a later opening takes it up again.
  twin->CloseView();
  EXPECT_TRUE(config->HoldsRecord(UIPanel::HeroPanel));
  first->CloseView();
  EXPECT_FALSE(config->HoldsRecord(UIPanel::HeroPanel));
  EXPECT_TRUE(views.OpenView(UIPanel::HeroPanel));
  EXPECT_TRUE(config->HoldsRecord(UIPanel::HeroPanel));
}

TEST_F(Navigation, ATableWithoutAViewTemplateOpensNothing) {
  // MainPanel has a template without a view component, while ChoosePanel has no template here.
  // Both must return null and leave no half-built child on the Canvas.
  UIManager::Init(Canvas());
  EXPECT_FALSE(UIManager::Instance()->OpenView(UIPanel::MainPanel));
  EXPECT_FALSE(UIManager::Instance()->OpenView(UIPanel::ChoosePanel));
  EXPECT_EQ(Canvas()->ChildCount(), 0);
}

TEST_F(Navigation, TheConfigurationKnowsTheScreensTablesUntilItIsDisposed) {
  UI::UIConfig config;
  config.OnInit();
  for (const std::string& table : UIPanel::GetAllPanelTable()) {
    EXPECT_TRUE(config.ContainsKey(table));
  }
  EXPECT_FALSE(config.ContainsKey("heropanel"));

  config.OnAddView(UIPanel::HeroPanel);
  config.OnDispose();
  // A removal that comes after disposal must do no harm, nor bring the tables back.
  config.OnRemoveView(UIPanel::HeroPanel);
  EXPECT_FALSE(config.ContainsKey(UIPanel::HeroPanel));
}

}  // namespace
}  // namespace Quarrow
