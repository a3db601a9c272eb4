/*
 * Fills the mirror, hands it to the JSON helper to be written, and can replace the local state
 * with a remote one. The order matters when taking over remote data: the stamina is worked out
 * first, then the mirror is replaced and saved, and the preference store is written last from the
 * mirror.
 */
#include "game/services/save/game_data_save_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/game_data.h"

namespace Quarrow {
namespace {

constexpr char kSaveVersion[] = "1.0.0.0";
constexpr float kMinutesPerStamina = 5;

Preferences& Prefs() { return World::Current().Prefs(); }

}  // namespace

void GameDataSaveMgr::Describe(Schema<GameDataSaveMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("jsonSavingHelper", &GameDataSaveMgr::jsonSavingHelper);
}

void GameDataSaveMgr::Save() {
  Log::Info("本地存档");
  // The version is an ordinary entry of the mirror, so it must be set before the data is written.
  SetValue("Version", kSaveVersion);
  jsonSavingHelper->SaveData();
}

void GameDataSaveMgr::Load() { jsonSavingHelper->LoadData(); }

void GameDataSaveMgr::Init() {
  // Loading only sets keys, so entries from before would stay without this.
  GameDateDic.Clear();
  Load();
  for (const auto& [key, text] : GameDateDic.Entries()) {
    if (!Prefs().GetString(key).empty()) Prefs().SetString(key, text);
  }
}

// Saving after the clearing overwrites the file too, which then holds the version alone.
void GameDataSaveMgr::ClearLocalData() {
  GameDateDic.Clear();
  RemoteDataDic.Clear();
  Prefs().DeleteAll();
  Save();
}

void GameDataSaveMgr::SaveRemoteData() { Log::Info("网络存档"); }

void GameDataSaveMgr::OnRemoteLoadComplete() {
  Log::Info("开始判断");
  // One of these keys is enough to count as existing remote data.
  if (RemoteDataDic.Find(GameData::kMoneyKey) || RemoteDataDic.Find(GameData::kDiamondKey) ||
      RemoteDataDic.Find("GameMaxLevel")) {
    Log::Info("打开选择页面");
    return;
  }
  Log::Info("没有网络数据，直接使用现在的数据并进行网络存档");
  SaveRemoteData();
}

void GameDataSaveMgr::UserRemoteData() {
  RemoteDataDic.Set(GameData::kStaminaKey, ToText(RegainedRemoteStamina()));
  GameDateDic = RemoteDataDic;
  Save();
  for (const auto& [key, text] : GameDateDic.Entries()) Prefs().SetString(key, text);
  SaveRemoteData();
}

// One point returns per full five minutes: 12 points saved 23 minutes ago give 12 + 4 = 16, and
// after two hours 12 + 24 is held to 30. A save without a time counts as full. An unreadable one
// raises before UserRemoteData has changed anything.
int GameDataSaveMgr::RegainedRemoteStamina() const {
  const std::string* timeText = RemoteDataDic.Find("LastRemoteSaveTime");
  if (!timeText) return GameData::kFullStamina;

  const std::string* staminaText = RemoteDataDic.Find(GameData::kStaminaKey);
  const std::optional<DateTime> savedAt = DateTime::Parse(*timeText);
  const std::optional<int> stamina = staminaText ? ParseInt(*staminaText) : std::nullopt;
  if (!savedAt || !stamina) throw Error("The remote save's time or stamina cannot be read");

  const auto minutes = static_cast<float>(Time::LocalNow().SecondsSince(*savedAt) / 60);
  const int regained = FloorToInt(minutes / kMinutesPerStamina);
  return std::min(SaturatingAdd(*stamina, regained), GameData::kFullStamina);
}

void GameDataSaveMgr::OnQuit() {
  Save();
  SaveRemoteData();
}

}  // namespace Quarrow
