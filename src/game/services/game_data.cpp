#include "game/services/game_data.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/event_center.h"
#include "game/services/save/game_data_save_mgr.h"

namespace Quarrow::GameData {
namespace {

constexpr char kLevelKey[] = "CurGameLevel";
constexpr char kHeroKey[] = "CurHeroIndex";
constexpr char kTalentKey[] = "TalentUnlockProgress";
constexpr char kGuideKey[] = "GuideIndex";
constexpr char kHeroLockPrefix[] = "HeroIsLock_";
constexpr char kHeroLevelPrefix[] = "HeroLevel_";
constexpr char kAttemptsPrefix[] = "LevelAttempts_";
constexpr char kFirstClearPrefix[] = "LevelFirstClearTime_";

// A prefix and an index, joined without allocating.
class IndexedKey {
 public:
  IndexedKey(std::string_view prefix, int index) {
    char* digits = std::ranges::copy(prefix, mText).out;
    mLength = std::to_chars(digits, std::end(mText), index).ptr - mText;
  }

  operator std::string_view() const { return {mText, mLength}; }

 private:
  char mText[40];
  std::size_t mLength;
};

struct ReportedKeys final : Service {
  std::set<std::string, std::less<>> keys;
};

void ReportOnce(std::string_view key, std::string_view text) {
  auto& reported = World::Current().Get<ReportedKeys>().keys;
  if (reported.contains(key)) return;
  reported.emplace(key);
  Log::Error("The stored {0}, \"{1}\", cannot be read; its default is used", key, text);
}

void Mirror(std::string_view key, std::string_view text) {
  if (const auto saveMgr = GameDataSaveMgr::Instance()) saveMgr->SetValue(key, text);
}

std::string_view ReadText(std::string_view key) {
  const std::string* text = World::Current().Prefs().FindString(key);
  if (!text || text->empty()) return {};
  Mirror(key, *text);
  return *text;
}

template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view), T fallback) {
  const std::string_view text = ReadText(key);
  if (text.empty()) return fallback;
  const std::optional<T> value = parse(text);
  if (!value) ReportOnce(key, text);
  return value.value_or(fallback);
}

int ReadInt(std::string_view key, int fallback = 0) { return Read(key, ParseInt, fallback); }

void Write(std::string_view key, const FormatArgument& value) { SetData(key, ToText(value)); }

void AddPossession(std::string_view key, int held, int value) {
  Write(key, SaturatingAdd(held, value));
  EventCenter::Broadcast(GameEventType::RefreshPossessions);
}

}  // namespace

int CurGameLevel() { return ReadInt(kLevelKey); }
void SetCurGameLevel(int level) { Write(kLevelKey, level); }

int PlayerMoney() { return ReadInt(kMoneyKey); }
int PlayerDiamond() { return ReadInt(kDiamondKey); }
int PlayerStamina() { return ReadInt(kStaminaKey, kFullStamina); }
void SetPlayerMoney(int amount) { Write(kMoneyKey, amount); }
void SetPlayerDiamond(int amount) { Write(kDiamondKey, amount); }
void SetPlayerStamina(int amount) { Write(kStaminaKey, amount); }

void AddMoney(int value) { AddPossession(kMoneyKey, PlayerMoney(), value); }
void AddDiamond(int value) { AddPossession(kDiamondKey, PlayerDiamond(), value); }
void AddStamina(int value) { AddPossession(kStaminaKey, PlayerStamina(), value); }

int CurHeroIndex() { return ReadInt(kHeroKey); }
void SetCurHeroIndex(int heroIndex) { Write(kHeroKey, heroIndex); }

bool GetHeroIsLock(int heroIndex) {
  return heroIndex != 0 && Read(IndexedKey(kHeroLockPrefix, heroIndex), ParseBool, true);
}
void SetHeroUnlock(int heroIndex) { Write(IndexedKey(kHeroLockPrefix, heroIndex), false); }

int GetHeroLevel(int heroIndex) { return ReadInt(IndexedKey(kHeroLevelPrefix, heroIndex)); }
void SetHeroLevel(int heroIndex, int level) {
  Write(IndexedKey(kHeroLevelPrefix, heroIndex), level);
}

int TalentUnlockProgress() { return ReadInt(kTalentKey); }
void SetTalentUnlockProgress(int count) { Write(kTalentKey, count); }

int GuideIndex() { return ReadInt(kGuideKey); }
void SetGuideIndex(int step) { Write(kGuideKey, step); }

int GetLevelAttempts(int levelIndex) { return ReadInt(IndexedKey(kAttemptsPrefix, levelIndex)); }
void IncreaseLevelAttempts(int levelIndex) {
  Write(IndexedKey(kAttemptsPrefix, levelIndex), SaturatingAdd(GetLevelAttempts(levelIndex), 1));
}

float GetLevelFirstClearTime(int levelIndex) {
  return Read(IndexedKey(kFirstClearPrefix, levelIndex), ParseFloat, 0.f);
}
void SetLevelFirstClearTime(int levelIndex, float seconds) {
  Write(IndexedKey(kFirstClearPrefix, levelIndex), seconds);
}

std::string GetData(std::string_view name) { return std::string(ReadText(name)); }

void SetData(std::string_view name, std::string_view value) {
  World::Current().Prefs().SetString(name, value);
  Mirror(name, value);
}

}  // namespace Quarrow::GameData
