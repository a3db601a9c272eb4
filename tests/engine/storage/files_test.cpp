/*
 * Checks reading and safe writing on real files in a scratch folder. A safe write first copies the
 * old contents to the backup, then replaces the file, and both passes go through the same steps. A
 * hook called before a step lets the tests break off at a chosen point and compare what is on
 * disk.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/storage/scratch_folder.h"

namespace Quarrow {
namespace {

TEST(Files, AWriteMakesItsFoldersAndKeepsThePreviousContents) {
  const ScratchFolder folder;
  const std::string file = folder.Path("a/b/save"), backup = file + ".bak";
  EXPECT_EQ(ReadFile(file), std::nullopt);

  // The zero byte would cut the contents short at 100,000 characters if they were handled as a C
  // string.
  const std::string large = std::string(100'000, 'x') + '\0' + "end";
  WriteFileSafely(file, large, backup);
  EXPECT_EQ(ReadFile(backup), std::nullopt);

  WriteFileSafely(file, "short", backup);
  EXPECT_EQ(ReadFile(file), "short");
  EXPECT_EQ(ReadFile(backup), large);
  // A missing file reads as nullopt, but a folder in its place is an error.
  EXPECT_THROW(ReadFile(folder.Path("a")), Error);
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNew) {
  using enum WriteStep;
  // The values are counts: a step is reached first for the backup, then for the file.
  enum Pass { kBackup = 1, kFile };
  struct Fault {
    Pass pass;
    WriteStep step;
    const char *file, *backup;
  };
  // Only a finished rename changes what a reader sees, so the expected contents shift at
  // SyncFolder, the step after it.
  for (const Fault& fault : {
           Fault{kBackup, MakeFolder, "old", "older"},
           {kBackup, Create, "old", "older"},
           {kBackup, Write, "old", "older"},
           {kBackup, Sync, "old", "older"},
           {kBackup, Rename, "old", "older"},
           {kBackup, SyncFolder, "old", "old"},
           {kFile, MakeFolder, "old", "old"},
           {kFile, Create, "old", "old"},
           {kFile, Write, "old", "old"},
           {kFile, Sync, "old", "old"},
           {kFile, Rename, "old", "old"},
           {kFile, SyncFolder, "new", "old"},
       }) {
    SCOPED_TRACE(testing::Message() << "pass " << fault.pass << ", step " << int(fault.step));
    const ScratchFolder folder;
    folder.Write("save", "old");
    folder.Write("backup", "older");
    const std::string file = folder.Path("save"), backup = folder.Path("backup");
    const auto expectWhole = [&] {
      EXPECT_EQ(ReadFile(file), fault.file);
      EXPECT_EQ(ReadFile(backup), fault.backup);
    };

    int pass = 0;
    const auto fail = [&](WriteStep step) {
      // The count goes up only at the chosen step. For kFile and Rename, the backup's rename makes
      // it 1 and passes; the file's makes it 2 and throws.
      if (step != fault.step || ++pass != fault.pass) return;
      expectWhole();  // What dying here would leave.
      throw Error("injected");
    };
    EXPECT_THROW(WriteFileSafely(file, "new", backup, fail), Error);
    expectWhole();
    // Just the file and its backup: a failed write leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
  }
}

TEST(Files, AFullDiskFailsTheWriteAndKeepsTheFile) {
  const ScratchFolder folder;
  folder.Write("save", "old");
  // The write goes through save.tmp, and on Linux /dev/full can be opened but refuses data for
  // lack of space.
  std::filesystem::create_symlink("/dev/full", folder.Path("save.tmp"));
  EXPECT_THROW(WriteFileSafely(folder.Path("save"), "new"), Error);
  EXPECT_EQ(ReadFile(folder.Path("save")), "old");
}

TEST(Files, ThePlayersFolderFollowsTheEnvironment) {
  const auto foldersAreRight = [] {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    const bool followed = UserDataFolder("game") == "/data/game";
    // A relative path here is ignored, which leaves the default below HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    return followed && UserDataFolder("game") == "/home/player/.local/share/game";
  };
  // In a process of its own, so that no other test sees the changed variables.
  EXPECT_EXIT(std::_Exit(foldersAreRight() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Quarrow
