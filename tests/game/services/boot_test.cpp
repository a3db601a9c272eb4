/*
 * Boots the game in two ways and checks what is ready afterwards. The Bundles fixture writes a few
 * templates, runs a Boot scene whose loader survives scene loads, and waits until the Game scene
 * is up; the tests then ask that loader for prefabs. The last test boots a GameWorld instead and
 * reads its tables and the save file.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/components.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/game_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A boot loader over a few templates of its own, and no bundle of heroes.
class Bundles : public testing::Test {
 protected:
  Bundles() {
    RegisterServiceComponents();
    mWorld.WriteContent("Boot.yaml", "children: {Loader: {ABResourceMgr: {DontDestroy: true}}}");
    mWorld.WriteContent("Game.yaml", "children: {Game: {}}");
    for (const std::string name : {"uiprefabs/Shop", "monsterprefabs/Slime",
                                   "monsterprefabs/2999_Monster", "monsterprefabs/3000_Boss"}) {
      mWorld.WriteContent("AssetBundles/resources/" + name + ".yaml", "active: true");
    }
    mWorld.Step();
    // One step must not finish the loading, otherwise the wait for the Game object below would
    // prove nothing.
    EXPECT_FALSE(Loader().IsInitComplete());
    EXPECT_TRUE(mWorld.RunUntil([] { return static_cast<bool>(Object::Find("Game")); }, 1));
    // Taking the errors empties the list, so a later TakeErrors in a test returns what that test
    // itself caused.
    mErrors = mWorld.TakeErrors();
  }

  static ABResourceMgr& Loader() { return *ABResourceMgr::Instance(); }

  TestWorld mWorld{WorldSetup{.scenes = {"Boot", "Game"}}};
  std::vector<std::string> mErrors;
};

TEST_F(Bundles, OneThatDoesNotOpenIsNamedAndTheGameLoadsWithoutIt) {
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr("AssetBundles/resources/heroprefabs")));
  EXPECT_TRUE(Loader().IsInitComplete() && mWorld.Logged("其他资源加载时间："));
  EXPECT_FALSE(Loader().LoadHero("Hero_1"));
  EXPECT_TRUE(Loader().LoadUI("Shop"));
  // Slime exists, but among the monsters; a lookup does not cross from one bundle into another.
  EXPECT_FALSE(Loader().LoadUI("Slime"));
  EXPECT_THROW(Loader().LoadAudio("Click"), Error);
}

TEST_F(Bundles, AMonsterIsFoundByItsNameUnlessThatHasAnUnderscore) {
  // Slime has no underscore, so the id 3000 is ignored. Big_One has one, so the id decides: 2999
  // finds 2999_Monster and 3000 finds 3000_Boss.
  EXPECT_EQ(Loader().LoadMonster("3000", "Slime")->Name(), "Slime");
  EXPECT_EQ(Loader().LoadMonster("2999", "Big_One")->Name(), "2999_Monster");
  EXPECT_EQ(Loader().LoadMonster("3000", "Big_One")->Name(), "3000_Boss");
  EXPECT_FALSE(Loader().LoadMonster("many", "Big_One"));
  EXPECT_THAT(mWorld.TakeErrors(),
              ElementsAre(HasSubstr("The id of the monster Big_One is no number: many")));
}

TEST(Boot, TheTablesAreReadyAndTheSaveMirrorSpansSceneLoads) {
  GameWorld world;
  world.Boot();
  EXPECT_TRUE(At(At(ExcelDataMgr::Instance()->HeroInfos(), 0).IconArray, 0));
  EXPECT_EQ(At(ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos, 0).Index, 1);

  // The time is set before the scene load, so the file shows that the mirror did not lose the key
  // in between.
  GameData::SetLevelFirstClearTime(9, 61.5f);
  world.GetWorld().LoadScene(kGameSceneIndex);
  world.Step();
  world.Restart();
  EXPECT_THAT(ReadFile(world.DataFolder() + "/GameData.json"),
              testing::Optional(HasSubstr(R"("LevelFirstClearTime_9":"61.5")")));
}

}  // namespace
}  // namespace Quarrow
