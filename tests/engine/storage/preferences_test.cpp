/*
 * Checks that preferences survive saving, damage and failed writes. Open builds a new Preferences
 * on the same folder, so what it returns has come from disk. Errors logged meanwhile collect in
 * mErrors, which shows whether a problem was reported, and how often.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/scratch_folder.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
 protected:
  Preferences Open() const { return Preferences(mFolder.Path()); }

  void StoreCoins(std::string_view coins) const {
    Preferences prefs = Open();
    prefs.SetString("coins", coins);
    prefs.Save();
  }

  // The order matters: mFile is built from mFolder, and mListener, declared last, is destroyed
  // before the mErrors it writes to.
  ScratchFolder mFolder;
  std::string mFile = mFolder.Path("preferences.json");
  std::vector<std::string> mErrors;
  Log::Listener mListener{[this](const Log::Line& line) {
    if (line.level == Log::Level::Error) mErrors.push_back(line.text);
  }};
};

TEST_F(PreferencesTest, ValuesComeBackAsTheyWereStored) {
  Preferences prefs = Open();
  prefs.SetString("name", "金币 \"1\"\n");
  // 0xFF can't occur in UTF-8, so it comes back as the replacement character U+FFFD.
  prefs.SetString("broken", "a\xFFz");
  prefs.SetFloat("volume", 0.3f);
  // The refused value leaves the 0.3 stored before it in place.
  EXPECT_THROW(prefs.SetFloat("volume", std::numeric_limits<float>::quiet_NaN()), Error);
  prefs.Save();

  const Preferences again = Open();
  EXPECT_EQ(again.GetString("name"), "金币 \"1\"\n");
  EXPECT_EQ(again.GetString("broken"), "a\uFFFDz");
  EXPECT_EQ(again.GetFloat("volume"), 0.3f);
  // Asking for the wrong type gives the caller's fallback and logs an error; it doesn't convert.
  EXPECT_EQ(again.GetString("volume", "none"), "none");
  EXPECT_EQ(again.GetFloat("name", 7), 7);

  prefs.DeleteAll();
  prefs.Save();
  EXPECT_EQ(Open().GetString("name"), "");
  EXPECT_THAT(mErrors,
              ElementsAre(HasSubstr("volume is not a text"), HasSubstr("name is not a number")));
}

TEST_F(PreferencesTest, NothingIsWrittenUnlessAValueChanged) {
  Open().Save();
  EXPECT_FALSE(fs::exists(mFile));
  StoreCoins("5");
  StoreCoins("5");
  // A second write would have moved the first contents here.
  EXPECT_FALSE(fs::exists(mFile + ".bak"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousCopyUsed) {
  // Two different values leave "6" in the file and "5" in the previous copy.
  StoreCoins("5");
  StoreCoins("6");
  int number = 0;
  // Among these are text cut short, a list instead of an object, a value of no supported type and
  // a number beyond the range of float.
  for (const char* damaged : {"", R"({"coins": "6)", "[]", R"({"a": null})", R"({"a": 1e300})"}) {
    SCOPED_TRACE(damaged);
    mFolder.Write("preferences.json", damaged);
    EXPECT_EQ(Open().GetString("coins"), "5");
    EXPECT_THAT(std::exchange(mErrors, {}), ElementsAre(HasSubstr(mFile)));
    EXPECT_EQ(ReadFile(Format("{0}.unreadable-{1}", mFile, ++number)), damaged);
  }
  // The last recovery also put the file back, so opening again finds nothing to report.
  EXPECT_EQ(Open().GetString("coins"), "5");
  EXPECT_THAT(mErrors, ElementsAre());
}

TEST_F(PreferencesTest, AMissingFileIsRestoredFromThePreviousCopy) {
  StoreCoins("5");
  StoreCoins("6");
  fs::remove(mFile);
  EXPECT_EQ(Open().GetString("coins"), "5");
  EXPECT_TRUE(fs::exists(mFile));
}

TEST_F(PreferencesTest, WithBothCopiesUnreadableItStartsAfreshAndKeepsThem) {
  mFolder.Write("preferences.json", "one");
  mFolder.Write("preferences.json.bak", "two");
  StoreCoins("1");
  EXPECT_EQ(Open().GetString("coins"), "1");
  EXPECT_EQ(ReadFile(mFile + ".unreadable-1"), "one");
  EXPECT_EQ(ReadFile(mFile + ".bak.unreadable-1"), "two");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgainAfterAPause) {
  Preferences prefs = Open();
  // A folder under the temporary file's name makes the write fail.
  fs::create_directory(mFile + ".tmp");
  prefs.SetString("coins", "5");
  // With a pause of N saves, tries fall on i = 0, N, 2N and 3N. All four fail, but only one error
  // is logged.
  for (int i = 0; i <= 3 * Preferences::kSavesBetweenRetries; ++i) prefs.Save();
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr(mFile)));

  fs::remove(mFile + ".tmp");
  // The loop above ended on a try, so the next N - 1 saves do nothing and the one after them
  // writes.
  for (int i = 1; i < Preferences::kSavesBetweenRetries; ++i) prefs.Save();
  EXPECT_FALSE(fs::exists(mFile));
  prefs.Save();
  EXPECT_EQ(Open().GetString("coins"), "5");
}

TEST(PreferencesOfAWorld, QuittingTriesAFailedWriteAgainAtOnce) {
  TestWorld world;
  const std::string obstacle = world.DataFolder() + "/preferences.json.tmp";
  fs::create_directories(obstacle);
  world.GetWorld().Prefs().SetString("coins", "5");
  world.Step();
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));

  fs::remove(obstacle);
  // Only one step has passed since the failure, so the value survives only if quitting doesn't
  // wait out the pause.
  world.Restart();
  EXPECT_EQ(world.GetWorld().Prefs().GetString("coins"), "5");
}

}  // namespace
}  // namespace Quarrow
