/*
 * Turns typed getters and setters into text reads and writes on the preference store. Reads go
 * through ReadText and a parser that falls back to a default; writes go through SetData. Both
 * paths copy the text into the save manager's mirror, so the save file gathers the keys that the
 * game has touched. Since nothing is cached, a getter sees the latest write at once.
 */
#include "game/services/game_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/event_center.h"
#include "game/services/save/game_data_save_mgr.h"
#include "game/services/stored_values.h"

namespace Quarrow::GameData {
namespace {

// These texts are the names under which players' values are stored, so changing one makes the old
// value unreachable.
constexpr char kLevelKey[] = "CurGameLevel";
constexpr char kHeroKey[] = "CurHeroIndex";
constexpr char kTalentKey[] = "TalentUnlockProgress";
constexpr char kGuideKey[] = "GuideIndex";
constexpr char kHeroLockPrefix[] = "HeroIsLock_";
constexpr char kHeroLevelPrefix[] = "HeroLevel_";
constexpr char kAttemptsPrefix[] = "LevelAttempts_";
constexpr char kFirstClearPrefix[] = "LevelFirstClearTime_";

constexpr int kLastGuideStep = 7;

// A prefix and an index, joined without allocating.
class IndexedKey {
 public:
  // The longest prefix here has 20 characters and an int needs at most 11, so 40 are enough; a
  // longer prefix must still fit, as nothing checks it. No terminator is written, because the view
  // carries the length. That view points into this object and must not outlive it.
  IndexedKey(std::string_view prefix, int index) {
    char* digits = std::ranges::copy(prefix, mText).out;
    mLength = std::to_chars(digits, std::end(mText), index).ptr - mText;
  }

  operator std::string_view() const { return {mText, mLength}; }

 private:
  char mText[40];
  std::size_t mLength;
};

void Mirror(std::string_view key, std::string_view text) {
  if (const auto saveMgr = GameDataSaveMgr::Instance()) saveMgr->SetValue(key, text);
}

// The view points at the store's own string, so use it before the key is written again. A missing
// key and an empty text look the same to the caller, and neither enters the mirror.
std::string_view ReadText(std::string_view key) {
  const std::string* text = World::Current().Prefs().FindString(key);
  if (!text || text->empty()) return {};
  Mirror(key, *text);
  return *text;
}

// T is deduced from the parser and the fallback together, so the two must agree: ParseFloat needs
// 0.f, not 0. Only a text that is present but does not parse is reported; an absent one quietly
// gives the fallback.
template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view), T fallback) {
  const std::string_view text = ReadText(key);
  if (text.empty()) return fallback;
  const std::optional<T> value = parse(text);
  if (!value) {
    ReportStoredValue(
        Format("The stored {0}, \"{1}\", cannot be read; its default is used", key, text));
  }
  return value.value_or(fallback);
}

int ReadInt(std::string_view key, int fallback = 0) { return Read(key, ParseInt, fallback); }

// For values with a range from 0 to `most`: a stored tutorial step of 9 reads as 7, and one of -2
// as 0.
int ReadCount(std::string_view key, int most = std::numeric_limits<int>::max()) {
  return NearestUpTo(most, ReadInt(key), key);
}

void Write(std::string_view key, const FormatArgument& value) { SetData(key, ToText(value)); }

void AddPossession(std::string_view key, int held, int value) {
  Write(key, SaturatingAdd(held, value));
  // The broadcast comes after the write, so that handlers which read the amount again get the new
  // sum.
  EventCenter::Broadcast(GameEventType::RefreshPossessions);
}

}  // namespace

int CurGameLevel() { return ReadCount(kLevelKey); }
void SetCurGameLevel(int level) { Write(kLevelKey, level); }

// Possessions are read without a range, because a sum below zero is a legal stored value.
int PlayerMoney() { return ReadInt(kMoneyKey); }
int PlayerDiamond() { return ReadInt(kDiamondKey); }
int PlayerStamina() { return ReadInt(kStaminaKey, kFullStamina); }
void SetPlayerMoney(int amount) { Write(kMoneyKey, amount); }
void SetPlayerDiamond(int amount) { Write(kDiamondKey, amount); }
void SetPlayerStamina(int amount) { Write(kStaminaKey, amount); }

void AddMoney(int rValue) { AddPossession(kMoneyKey, PlayerMoney(), rValue); }
void AddDiamond(int rValue) { AddPossession(kDiamondKey, PlayerDiamond(), rValue); }
// The sum starts from the default when nothing is stored: a new player who spends 5 goes from 30
// to 25. Full stamina is no ceiling here, so adding 5 to 30 stores 35.
void AddStamina(int rValue) { AddPossession(kStaminaKey, PlayerStamina(), rValue); }

int CurHeroIndex() { return ReadInt(kHeroKey); }
void SetCurHeroIndex(int heroIndex) { Write(kHeroKey, heroIndex); }

// Hero 0 is answered without a read, whatever is stored. Any other hero is locked until
// SetHeroUnlock has stored false.
bool GetHeroIsLock(int rHeroIndex) {
  return rHeroIndex != 0 && Read(IndexedKey(kHeroLockPrefix, rHeroIndex), ParseBool, true);
}
void SetHeroUnlock(int rHeroIndex) { Write(IndexedKey(kHeroLockPrefix, rHeroIndex), false); }

int GetHeroLevel(int rHeroIndex) { return ReadInt(IndexedKey(kHeroLevelPrefix, rHeroIndex)); }
void SetHeroLevel(int rHeroIndex, int rValue) {
  Write(IndexedKey(kHeroLevelPrefix, rHeroIndex), rValue);
}

int TalentUnlockProgress() { return ReadInt(kTalentKey); }
void SetTalentUnlockProgress(int count) { Write(kTalentKey, count); }

int GuideIndex() { return ReadCount(kGuideKey, kLastGuideStep); }
void SetGuideIndex(int step) { Write(kGuideKey, step); }

int GetLevelAttempts(int rLevelIndex) {
  return ReadCount(IndexedKey(kAttemptsPrefix, rLevelIndex));
}
void IncreaseLevelAttempts(int rLevelIndex) {
  // The count is read through its range first, so a stored -3 counts as 0 and becomes 1; at the
  // largest int it stays there.
  Write(IndexedKey(kAttemptsPrefix, rLevelIndex), SaturatingAdd(GetLevelAttempts(rLevelIndex), 1));
}

float GetLevelFirstClearTime(int rLevelIndex) {
  // Named because it serves twice, for the read and for the range check's report.
  const IndexedKey key(kFirstClearPrefix, rLevelIndex);
  return NearestUpTo(std::numeric_limits<float>::max(), Read(key, ParseFloat, 0.f), key);
}
void SetLevelFirstClearTime(int rLevelIndex, float rTime) {
  Write(IndexedKey(kFirstClearPrefix, rLevelIndex), rTime);
}

std::string GetData(std::string_view rName) { return std::string(ReadText(rName)); }

void SetData(std::string_view rName, std::string_view rValue) {
  World::Current().Prefs().SetString(rName, rValue);
  Mirror(rName, rValue);
}

}  // namespace Quarrow::GameData
