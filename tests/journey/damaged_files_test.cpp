// The game on a data folder that is damaged, full or out of range, played through its screens.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/services/game_data.h"
#include "support/game/game_world.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/quick_levels.h"
#include "support/game/scripted_player.h"
#include "support/game/shipped_waves.h"
#include "support/game/way_out.h"

namespace Quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Past the tutorial, unless `entry` says otherwise: of two values for one key, the later holds.
void Store(const ScratchFolder& data, std::string_view entry) {
  // The entry is spliced in as bare JSON members and must not be empty, since the comma before it
  // would then be left dangling.
  data.Write("preferences.json", R"({"GuideIndex": "7", )" + std::string(entry) + "}");
}

void WinAQuickLevel(GameWorld& world) { EXPECT_TRUE(ScriptedPlayer(world, 1).PlayBattle().won); }

// Presses whatever spends or shows what is stored.
void TourTheMenus(GameWorld& world) {
  // The order matters: the buttons of the info page are tapped after a card is opened, and the
  // other tabs come after BackBtn.
  for (const std::string& path : std::initializer_list<std::string>{
           kHeroesTab, Card(0), OnInfoPage("UpgradeBtn"), OnInfoPage("NextBtn"),
           OnInfoPage("PurchaseBtn"), OnInfoPage("BackBtn"), kTalentsTab, kTalentButton,
           kBattleTab}) {
    world.RunFor(0.5f);
    TapOn(world, path);
  }
}

TEST(StoredValues, OneOutOfRangeIsNamedInOneErrorAndTheGamePlaysOn) {
  struct Case {
    std::string key;
    std::vector<std::string> values;  // As JSON.
    // What the error calls the value: the key itself unless a case says otherwise, as "hero index"
    // does for CurHeroIndex.
    std::string called = key;
  };
  // The ends of int, a number too large for int, a word, and a number without the quotes that
  // stored values carry.
  const std::string negative = R"("-2147483648")", huge = R"("2147483647")";
  const std::string beyondInt = R"("99999999999")", words = R"("lots")", unquoted = "3";
  const Case cases[] = {
      {"CurGameLevel", {negative, beyondInt, words, unquoted}},
      {"GuideIndex", {huge}},
      {"PlayerMoney", {beyondInt, words, unquoted}},
      {"PlayerDiamond", {beyondInt, words}},
      {"PlayerStamina", {beyondInt, words}},
      {"CurHeroIndex", {negative, huge}, "hero index"},
      {"CurHeroIndex", {words}},
      {"HeroLevel_0", {negative, huge}, "level of"},
      {"HeroLevel_0", {words}},
      {"HeroIsLock_1", {negative, words}},
      {"TalentUnlockProgress", {negative, huge}, "count of talents"},
      {"TalentUnlockProgress", {words}},
      {"LevelAttempts_0", {negative, words}},
      {"LevelFirstClearTime_0", {negative, R"("1e99")", words}},
      {"MusicVolume", {"-1", "1e30", words}},
      {"SoundVolume", {"-1", "1e30", words}},
  };
  for (const auto& [key, values, called] : cases) {
    for (const std::string& value : values) {
      const std::string entry = Format(R"("{0}": {1})", key, value);
      SCOPED_TRACE(entry);
      const ScratchFolder data;
      Store(data, entry);
      GameWorld world(1, data.Path());
      WriteQuickLevels(world, 1);
      world.Boot();
      TourTheMenus(world);
      WinAQuickLevel(world);
      // One win from level 0 leads to 1, so a bad CurGameLevel must have fallen back to 0.
      EXPECT_EQ(GameData::CurGameLevel(), 1);
      // Exactly one error may come out of the whole run, however often the value is read.
      EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("The stored " + called)));
    }
  }
}

TEST(StoredValues, ATutorialStepThatIsNoneBeginsItAgain) {
  for (const char* step : {"-1", "lots"}) {
    GameWorld world;
    GameData::SetData("GuideIndex", step);
    world.Boot();
    EXPECT_TRUE(IsShown("Guide"));
    FindTheWayToANewBattle(world);
    EXPECT_EQ(GameData::GuideIndex(), 1);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("GuideIndex")));
  }
}

// Any amount is one that a player may own or owe.
TEST(StoredValues, AmountsAtTheEndsOfTheRangeNeverWrapAround) {
  for (const int amount : {INT_MIN, INT_MAX}) {
    const ScratchFolder data;
    Store(data, Format(R"("PlayerMoney": "{0}", "PlayerDiamond": "{0}", "PlayerStamina": "{0}",
                          "LevelAttempts_0": "{1}", "LastUpdateTime": "9999-12-31 23:59:59")",
                       amount, INT_MAX));
    GameWorld world(1, data.Path());
    WriteQuickLevels(world, 1);
    world.Boot();
    WinAQuickLevel(world);
    TourTheMenus(world);
    // Income on top of INT_MAX must not turn it negative, nor spending from INT_MIN turn it
    // positive.
    EXPECT_EQ(GameData::PlayerMoney() > 0, amount > 0);
    EXPECT_EQ(GameData::PlayerDiamond() > 0, amount > 0);
    EXPECT_EQ(GameData::TalentUnlockProgress(), amount > 0 ? 1 : 0);
    EXPECT_EQ(GameData::GetLevelAttempts(0), INT_MAX);
  }
}

TEST(StoredValues, ALevelPastTheLastTableIsAnErrorAndCanBeLeft) {
  GameWorld world;
  // The first index past the last table, then the largest int, where adding one would overflow.
  for (const int level : {Count(ShippedLevels()), INT_MAX}) {
    GameData::SetCurGameLevel(level);
    world.Restart();
    world.Boot();
    FindTheWayToANewBattle(world);
    world.RunFor(5);
    // Two errors for five seconds in the battle, so the failure is not logged again with every
    // frame.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("未找到MonsterCreateData"),
                                                HasSubstr("MonsterCreateData is null")));
    TapOn(world, kPauseButton);
    world.RunFor(1);
    TapOn(world, kHomeButton);
    world.Step();
    EXPECT_EQ(OpenScreens(), "BeginPanel MainPanel");
    EXPECT_EQ(GameData::CurGameLevel(), level);
  }
}

TEST(DataFolder, ADamagedFileIsKeptAndPlayGoesOnFromItsPreviousCopy) {
  // An empty file, one of zero bytes and one cut off in the middle. The last still holds level 5,
  // which would show as "Level 6"; the "Level 5" expected below comes from the 4 in the copy.
  for (const std::string& damaged :
       {std::string(), std::string(64, '\0'), std::string(R"({"CurGameLevel": "5", "Pla)")}) {
    const ScratchFolder data;
    data.Write("preferences.json", damaged);
    data.Write("preferences.json.bak", R"({"CurGameLevel": "4", "GuideIndex": "7"})");
    GameWorld world(1, data.Path());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("preferences.json is unreadable")));
    WriteQuickLevels(world, 1);
    world.Boot();
    EXPECT_EQ(TextAt("BeginPanel/Level"), "Level 5");
    WinAQuickLevel(world);

    world.Restart();
    EXPECT_EQ(GameData::CurGameLevel(), 5);
    // The damaged bytes are set aside unchanged under a new name.
    EXPECT_EQ(ReadFile(data.Path("preferences.json.unreadable-1")), damaged);
  }
}

TEST(DataFolder, WithAFileInItsPlaceTheGamePlaysOnAndSavesOnceThatIsGone) {
  const ScratchFolder home;
  home.Write("quarrow", "in the way");
  GameWorld world(1, home.Path("quarrow"));
  WriteQuickLevels(world, 1);
  world.Boot();
  WinAQuickLevel(world);
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("preferences.json is not saved")));

  std::filesystem::remove(home.Path("quarrow"));
  // Time for another attempt to save. A second Preferences then reads the folder afresh, so the
  // coins found there must have reached the disk.
  world.RunFor(3);
  EXPECT_EQ(Preferences(home.Path("quarrow")).GetString(GameData::kMoneyKey),
            ToText(kQuickLevelCoins));
}

// While it lives, no file of this program grows beyond a few bytes.
class FullDisk {
 public:
  // Lowers the soft limit only; with the hard limit unchanged, the destructor may raise it again
  // without special rights. A write past the limit raises SIGXFSZ and fails with EFBIG if the
  // process survives that signal.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &mLimit);
    const rlimit full{.rlim_cur = 8, .rlim_max = mLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mLimit); }

 private:
  rlimit mLimit;
};

TEST(DataFolder, OnAFullDiskTheGamePlaysOnQuitsAndKeepsWhatWasSaved) {
  const ScratchFolder data;
  Store(data, R"("CurGameLevel": "4")");
  GameWorld world(1, data.Path());
  WriteQuickLevels(world, 1);
  world.Boot();
  {
    // The restart belongs inside this scope, so that it meets the full disk too. The limit is
    // lifted before the next Boot().
    const FullDisk full;
    WinAQuickLevel(world);
    world.Restart();
  }
  EXPECT_THAT(world.TakeErrors(), Contains(HasSubstr("preferences.json is not saved")).Times(1));
  world.Boot();
  // Level 4 is shown as "Level 5", so what was saved before is intact and the win, which would
  // show "Level 6", was not stored.
  EXPECT_EQ(TextAt("BeginPanel/Level"), "Level 5");
}

}  // namespace
}  // namespace Quarrow
