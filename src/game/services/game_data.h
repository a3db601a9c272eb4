// The one way to the player's lasting state. Every value is text in the preference store, which is
// the record; nothing is kept here. Levels and heroes are counted from 0.
//
// Only the first read of a key allocates, so the battle may ask on every hit. A stored text that
// does not parse is logged once, reads as the default, and stays until the game writes that key. So
// it is with a level, a tutorial step, attempts or a time out of range, which read as the nearest
// within it. The heroes and talents are checked where their tables are known.
#pragma once

#include <string>
#include <string_view>

namespace Quarrow::GameData {

inline constexpr int GameLevelTotalAmount = 10;
inline constexpr int kFullStamina = 30;  // Also what a new player has.

inline constexpr char kMoneyKey[] = "PlayerMoney";
inline constexpr char kDiamondKey[] = "PlayerDiamond";
inline constexpr char kStaminaKey[] = "PlayerStamina";

int CurGameLevel();
void SetCurGameLevel(int level);

int PlayerMoney();
int PlayerDiamond();
int PlayerStamina();
void SetPlayerMoney(int amount);
void SetPlayerDiamond(int amount);
void SetPlayerStamina(int amount);

// Unlike the setters, these broadcast RefreshPossessions. A sum stops at the ends of int, and may
// fall below zero: it is the caller who checks a price.
void AddMoney(int rValue);
void AddDiamond(int rValue);
void AddStamina(int rValue);

int CurHeroIndex();
void SetCurHeroIndex(int heroIndex);

bool GetHeroIsLock(int rHeroIndex);  // Never, for hero 0.
void SetHeroUnlock(int rHeroIndex);

int GetHeroLevel(int rHeroIndex);  // The screens show it plus one.
void SetHeroLevel(int rHeroIndex, int rValue);

int TalentUnlockProgress();  // Talents bought, in table order.
void SetTalentUnlockProgress(int count);

int GuideIndex();  // The tutorial's step, 0 to 7; 7 is finished.
void SetGuideIndex(int step);

int GetLevelAttempts(int rLevelIndex);
void IncreaseLevelAttempts(int rLevelIndex);

float GetLevelFirstClearTime(int rLevelIndex);  // In seconds; 0 until the level is won.
void SetLevelFirstClearTime(int rLevelIndex, float rTime);

// The raw access under all of the above. What is written, or read and not empty, also enters the
// save manager's mirror, when there is a save manager.
std::string GetData(std::string_view rName);
void SetData(std::string_view rName, std::string_view rValue);

}  // namespace Quarrow::GameData
