// Every shipped file loads, and what the code asks for by name is there. A file that names another
// raises as it loads if that one is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/models/animator_controller.h"
#include "engine/graphics/models/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/host/bitmap.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/navigation/ui_panel.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/tables/excel_data_mgr.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/wave_table.h"
#include "game/setup/game_setup.h"
#include "game/sound/feedback_presets.h"
#include "support/game/game_world.h"
#include "view/abstract_view.h"

namespace Quarrow {
namespace {

namespace fs = std::filesystem;
using enum BulletType;

// The type argument leaves one signature for all kinds, so that each Loads<T> can stand in the
// table below as a plain function pointer. A null result counts as a failure. An error raised
// during the load is not caught here and fails the running test.
template <class T>
bool Loads(const std::string& path) {
  return static_cast<bool>(Resources::Load<T>(path));
}

// The same for a template, which has a loader of its own and therefore cannot go through Loads<T>.
bool LoadsAsTemplate(const std::string& path) {
  return static_cast<bool>(Resources::LoadTemplate(path));
}

// A model is one mesh, or a template that joins several.
bool LoadsAsModel(const std::string& path) {
  // The extension is put back because the paths passed around here have lost it. A "shapes" key at
  // the top marks a mesh. The file is looked into first because the two kinds share a folder and
  // an extension, and each has its own loader.
  const bool isMesh = Node::FromFile(Resources::Locate(path + ".yaml").value()).Find("shapes");
  return isMesh ? Loads<Mesh>(path) : LoadsAsTemplate(path);
}

// A picture can load and still come out blank, so it is rasterised, and at least one pixel must
// have an alpha above zero.
bool DrawsSomething(const std::string& path) {
  const Bitmap bitmap = Rasterise(Resources::Load<Sprite>(path)->GetTexture(), 0.25f);
  return std::ranges::any_of(bitmap.pixels, [](Color32 pixel) { return pixel.a > 0; });
}

// Accepts the file unopened. Its rows in the table only say that such a file is expected, so that
// a stray one still finds no row and fails.
bool IsReadElsewhere(const std::string&) { return true; }

// A row fits a path that begins with start and has exactly this extension, dot included. An empty
// start fits any path. Since the first fit wins, a narrow start has to stand before a wider one:
// below "Models/", Models/Palette would be read as a mesh or a template, and below "Sounds/" the
// setup files would be read as clips.
struct Kind {
  std::string_view start, extension;
  bool (*loads)(const std::string& path);
};

// The first that fits a file says what it is.
constexpr Kind kKinds[] = {
    {"", ".md", IsReadElsewhere},
    {"", ".svg", DrawsSomething},
    {"Animations/", ".yaml", Loads<AnimatorController>},
    {"AssetBundles/", ".yaml", LoadsAsTemplate},
    {"CSVs/MonsterCreateCSV", ".csv", IsReadElsewhere},  // With the tables.
    {"Eff/", ".yaml", LoadsAsTemplate},
    {"Excels/MonsterCreateData", ".yaml", Loads<MonsterCreateExcelData>},
    {HeroInfoExcelData::kPath, ".yaml", Loads<HeroInfoExcelData>},
    {MonsterInfoExcelData::kPath, ".yaml", Loads<MonsterInfoExcelData>},
    {SkillBallExcelData::kPath, ".yaml", Loads<SkillBallExcelData>},
    {TalentTreeExcelData::kPath, ".yaml", Loads<TalentTreeExcelData>},
    {"Materials/", ".yaml", Loads<Material>},
    {"Models/Palette", ".yaml", Loads<Texture>},
    {"Models/", ".yaml", LoadsAsModel},
    {"Prefabs/", ".yaml", LoadsAsTemplate},
    {"Scenes/", ".yaml", LoadsAsTemplate},
    {"Shaders/", ".glsl", Loads<Shader>},
    {"Shaders/Stages/", ".frag", IsReadElsewhere},  // By whatever draws.
    {"Shaders/Stages/", ".vert", IsReadElsewhere},
    {"Sounds/Setup/FeedbackPresets", ".yaml", Loads<FeedbackPresets>},
    {"Sounds/Setup/Instruments", ".yaml", IsReadElsewhere},  // By the build.
    {"Sounds/", ".yaml", Loads<AudioClip>},                  // What the build made of the recipe.
    {"Workbench/", ".yaml", IsReadElsewhere},                // By the tests of the tools.
};

// Walks the first of the shipped folders to its full depth, looks up the row for each file and
// calls that row's loader.
TEST(ShippedFiles, EachIsOfAKnownKindAndLoads) {
  GameWorld world;
  const fs::path root = ShippedContentFolders().front();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) continue;
    const std::string extension = entry.path().extension();
    // Resources are asked for by their path below the root and without the extension, so
    // Models/Cube.yaml becomes Models/Cube. Only the last extension goes; an earlier dot in the
    // name stays.
    const std::string path = entry.path().lexically_relative(root).replace_extension();
    SCOPED_TRACE(path + extension);

    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& candidate) {
      return path.starts_with(candidate.start) && extension == candidate.extension;
    });
    // An assertion and not an expectation, because the next line reads through kind, which must
    // not be the end of the table. It also stops the walk at the first file of no known kind.
    ASSERT_NE(kind, std::end(kKinds)) << "Nothing reads a file like this";
    EXPECT_TRUE(kind->loads(path));
  }
}

TEST(ShippedFiles, HoldEveryScreenAndWhatItsCodeLoads) {
  GameWorld world;
  world.Boot();
  for (const std::string& table : UIPanel::GetAllPanelTable()) {
    const Ref<Object> screen = ABResourceMgr::Instance()->LoadUI(table);
    // The null check comes first, so that a screen that did not load is reported by its name and
    // not read through.
    EXPECT_TRUE(screen && screen->Get<NorvaneView::NV_AbstractView>()) << table;
  }
  EXPECT_TRUE(LoadsAsTemplate("Prefabs/Skill"));
  EXPECT_TRUE(Loads<Sprite>("ElementIcon/Mix"));
}

TEST(ShippedFiles, HoldTheLooksOfEveryBallAndOfEveryPairOfElements) {
  GameWorld world;
  world.Boot();
  const SkillDamageManager& skills = *SkillDamageManager::Instance();
  // Goes through the types by number, which relies on their values running from 0 to
  // kBulletTypeCount - 1 without a gap.
  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    SCOPED_TRACE(EnumName(type));
    EXPECT_TRUE(LoadsAsTemplate("Prefabs/Bullet/" + EnumName(type)));
    EXPECT_TRUE(ShootManager::GetElementIcon(type));
    // Reads as "unless": Normal and the evolved types may lack a material, and the remaining types
    // must have one.
    EXPECT_TRUE(type == Normal || IsEvolved(type) || skills.GetTypeMaterial(type));
    for (const BulletType other : {Fire, Ice, Electric, Poison}) {
      // Only a base element paired with a different one needs a look. Both orders are asked for,
      // {Fire, Ice} and later {Ice, Fire}, so the lookup may not depend on which comes first.
      EXPECT_TRUE(!IsBaseElement(type) || other == type || skills.GetBulletShow({type, other}));
    }
  }
  EXPECT_TRUE(skills.MixShowBullet());
  EXPECT_TRUE(LoadsAsTemplate("Prefabs/NormalTrail"));
  EXPECT_TRUE(ShootManager::BoomEff());
  EXPECT_TRUE(ShootManager::HealEff());
}

TEST(ShippedFiles, HoldAllThatTheGameWarmsUp) {
  GameWorld world;
  const WarmUp warmUp = GameWarmUp();
  // Called for its own sake: it passes by not raising. The folders and pictures after it are only
  // named in the list, so each is looked up here.
  warmUp.ReadContent();
  for (const std::string& folder : warmUp.templateFolders) {
    EXPECT_TRUE(Resources::Locate(folder)) << folder;
  }
  for (const WarmUp::Picture& picture : warmUp.largePictures) {
    EXPECT_TRUE(Resources::Load<Sprite>(picture.sprite)) << picture.sprite;
  }
}

}  // namespace
}  // namespace Quarrow
