/*
 * Checks how progress reaches GameData.json and comes back, from there or from remote state. The
 * fixture spawns a GameDataSaveMgr with its JSON helper; GameData calls enter the keys they touch
 * in the manager's dictionary, and quitting writes them out. Loading, clearing and taking over
 * remote state are driven through the manager directly. The last test stands apart and covers
 * integers stored seven bits to a byte.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "engine/scene/game_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/services/components.h"
#include "game/services/game_data.h"
#include "game/services/save/game_data_save_mgr.h"
#include "game/services/save/json_binary_extension.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class SaveFile : public testing::Test {
 protected:
  SaveFile() {
    RegisterServiceComponents();
    // Manager and helper share one object, to which the dot refers.
    mWorld.Spawn("{GameDataSaveMgr: {jsonSavingHelper: .}, JsonSavingHelper: {}}");
  }

  static GameDataSaveMgr& Mgr() { return *GameDataSaveMgr::Instance(); }

  TestWorld mWorld;
  // Must stay below mWorld: members are initialised in order of declaration, and this one asks the
  // world for its folder.
  std::string mFile = mWorld.DataFolder() + "/GameData.json";
};

TEST_F(SaveFile, QuittingWritesTheTouchedKeysInOrderOfFirstUse) {
  // These two go past GameData into the store. CurGameLevel is read further down and so reaches
  // the file, while GuideIndex is not touched and stays out. PlayerDiamond is touched but has no
  // stored value, so it is left out too.
  mWorld.GetWorld().Prefs().SetString("CurGameLevel", "4");
  mWorld.GetWorld().Prefs().SetString("GuideIndex", "7");
  GameData::PlayerDiamond();
  GameData::AddMoney(300);
  GameData::CurGameLevel();
  GameData::AddMoney(50);
  mWorld.Step();
  // Stepping alone writes no file; the restart does.
  EXPECT_EQ(ReadFile(mFile), std::nullopt);

  mWorld.Restart();
  EXPECT_EQ(ReadFile(mFile), R"({"PlayerMoney":"350","CurGameLevel":"4","Version":"1.0.0.0"})");
  EXPECT_TRUE(mWorld.Logged("本地存档") && mWorld.Logged("网络存档"));
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  WriteFileSafely(mFile, "old");
  // A directory in the place of the temporary file makes the write fail before the old file is
  // touched.
  std::filesystem::create_directory(mFile + ".tmp");
  EXPECT_FALSE(Mgr().jsonSavingHelper->SaveData());
  EXPECT_THAT(mWorld.TakeErrors(), ElementsAre(HasSubstr(mFile)));
  EXPECT_EQ(ReadFile(mFile), "old");
  std::filesystem::remove(mFile + ".tmp");
}

TEST_F(SaveFile, LoadingAnOlderFileNeverUndoesProgress) {
  GameData::SetPlayerMoney(900);
  GameData::SetGuideIndex(7);
  WriteFileSafely(mFile, R"({"PlayerMoney":"5","PlayerDiamond":"6"})");
  Mgr().UserCurData();
  // The file contributes its keys, not its values: PlayerMoney keeps the stored 900 instead of 5,
  // PlayerDiamond has nothing stored and stays empty, and GuideIndex, absent from the file, leaves
  // the dictionary.
  EXPECT_THAT(Mgr().GameDateDic.Entries(),
              ElementsAre(Pair("PlayerMoney", "900"), Pair("PlayerDiamond", "")));
  EXPECT_EQ(GameData::PlayerMoney(), 900);
  EXPECT_EQ(GameData::PlayerDiamond(), 0);

  WriteFileSafely(mFile, "{cut");
  EXPECT_THROW(Mgr().Load(), Error);
  // Clearing the archive replaces the broken text, after which loading succeeds again.
  Mgr().jsonSavingHelper->ClearArchive();
  EXPECT_TRUE(Mgr().jsonSavingHelper->LoadData());
}

TEST_F(SaveFile, ClearingErasesTheStateAndTheFilesKeys) {
  GameData::SetPlayerMoney(900);
  Mgr().ClearLocalData();
  EXPECT_EQ(GameData::PlayerMoney(), 0);
  EXPECT_EQ(ReadFile(mFile), R"({"Version":"1.0.0.0"})");
}

TEST_F(SaveFile, RemoteStateIsOfferedOnlyWhenItHoldsProgress) {
  // Stamina alone does not count as progress; each of the three keys in the loop does.
  Mgr().RemoteDataDic.Set("PlayerStamina", "3");
  Mgr().OnRemoteLoadComplete();
  EXPECT_TRUE(mWorld.Logged("没有网络数据") && !mWorld.Logged("打开选择页面"));
  for (const char* progress : {"PlayerMoney", "PlayerDiamond", "GameMaxLevel"}) {
    mWorld.ForgetLog();
    Mgr().LoadRemoteData();
    Mgr().RemoteDataDic.Set(progress, "3");
    Mgr().OnRemoteLoadComplete();
    EXPECT_TRUE(mWorld.Logged("打开选择页面") && !mWorld.Logged("没有网络数据")) << progress;
  }
}

TEST_F(SaveFile, RemoteStateComesWithOneStaminaForEveryFiveMinutesAway) {
  struct Case {
    std::optional<int> minutesAway;
    int stamina;
  };
  // Only full spans of five minutes count: 4 minutes add 0 to the stored 10, and 14 add 2. 600
  // minutes would add 120 but stop at 30, and without a save time the stamina is full.
  for (const auto& [minutesAway, stamina] :
       {Case{4, 10}, {14, 12}, {600, 30}, {std::nullopt, 30}}) {
    Mgr().LoadRemoteData();
    Mgr().RemoteDataDic.Set("PlayerMoney", "77");
    Mgr().RemoteDataDic.Set("PlayerStamina", "10");
    if (minutesAway) {
      const DateTime savedAt{Time::LocalNow().seconds - *minutesAway * 60};
      Mgr().RemoteDataDic.Set("LastRemoteSaveTime", savedAt.ToText());
    }
    Mgr().UserRemoteData();
    EXPECT_EQ(GameData::PlayerStamina(), stamina);
    EXPECT_EQ(GameData::PlayerMoney(), 77);
  }
}

TEST(SevenBitNumbers, TakeOneToFiveBytesAndComeBack) {
  using namespace JsonBinaryExtension;
  TestWorld world;
  // 300 leaves 0x2C in its low seven bits, sent as 0xAC with the mark that more follows, and then
  // 2. -1 is taken as 32 set bits: four full groups and the last four bits as 0x0F.
  const std::pair<int, std::string> cases[] = {
      {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {-1, "\xFF\xFF\xFF\xFF\x0F"}};
  for (const auto& [value, bytes] : cases) {
    std::stringstream stream;
    Write7BitEncodedInt32(stream, value);
    EXPECT_EQ(stream.str(), bytes);
    EXPECT_EQ(Read7BitEncodedInt32(stream), value);
  }

  // Five bytes that all say more follows: the number ends there, and the sixth byte, which would
  // have ended it, starts the next one.
  std::istringstream endless(std::string("\x81\x80\x80\x80\x80\x00\x2A\x80", 8));
  // The explicit length of 8 keeps the zero byte in the string. 0x81 brings the 1, and the four
  // 0x80 add nothing.
  EXPECT_EQ(Read7BitEncodedInt32(endless), 1);
  EXPECT_TRUE(world.Logged("7 Bit Encoded int is invalid"));
  EXPECT_EQ(Read7BitEncodedInt32(endless), 0);
  EXPECT_EQ(Read7BitEncodedInt32(endless), 42);
  // The final 0x80 announces another byte, but the stream has ended.
  EXPECT_THROW(Read7BitEncodedInt32(endless), Error);
}

}  // namespace
}  // namespace Quarrow
