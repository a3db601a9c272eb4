/*
 * Checks the player's progress, which typed getters and setters keep as text under fixed keys. The
 * tests therefore look at both sides, the raw string and the value read back from it. They cover
 * the defaults for absent keys, survival of a restart, addition at the limits of int together with
 * its announcement, and text that depends on no locale or does not parse. Each test builds its
 * TestWorld before the first call into GameData.
 */
#include "game/services/game_data.h"

#include <gmock/gmock.h>

#include <climits>
#include <locale>

#include "engine/storage/preferences.h"
#include "game/services/event_center.h"
#include "support/test_world.h"

namespace Quarrow::GameData {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameData, ANewPlayerHasFullStaminaAndOnlyTheFirstHero) {
  TestWorld world;
  for (const int value :
       {CurGameLevel(), PlayerMoney(), PlayerDiamond(), CurHeroIndex(), TalentUnlockProgress(),
        GuideIndex(), GetHeroLevel(2), GetLevelAttempts(0)}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(PlayerStamina(), 30);
  EXPECT_EQ(GetLevelFirstClearTime(0), 0);
  EXPECT_TRUE(GetHeroIsLock(1));
  // Hero 0 counts as unlocked even with True stored under its key, while hero 1 is locked as long
  // as nothing is stored.
  SetData("HeroIsLock_0", "True");
  EXPECT_FALSE(GetHeroIsLock(0));
}

TEST(GameData, ProgressOutlivesARestartUnderItsFixedKeys) {
  TestWorld world;
  SetCurGameLevel(1);
  SetPlayerMoney(2);
  SetPlayerDiamond(3);
  SetPlayerStamina(4);
  SetCurHeroIndex(5);
  SetTalentUnlockProgress(6);
  SetGuideIndex(7);
  SetHeroUnlock(3);
  SetHeroLevel(3, 8);
  IncreaseLevelAttempts(12);
  // An absent count starts from 0, so two increases store 2.
  IncreaseLevelAttempts(12);
  SetLevelFirstClearTime(12, 83.25f);
  // The checks come after the restart, so a value that lived in memory alone would be missing from
  // them.
  world.Restart();

  const std::pair<const char*, const char*> stored[] = {{"CurGameLevel", "1"},
                                                        {"PlayerMoney", "2"},
                                                        {"PlayerDiamond", "3"},
                                                        {"PlayerStamina", "4"},
                                                        {"CurHeroIndex", "5"},
                                                        {"TalentUnlockProgress", "6"},
                                                        {"GuideIndex", "7"},
                                                        {"HeroIsLock_3", "False"},
                                                        {"HeroLevel_3", "8"},
                                                        {"LevelAttempts_12", "2"},
                                                        {"LevelFirstClearTime_12", "83.25"}};
  for (const auto& [key, text] : stored) EXPECT_EQ(world.GetWorld().Prefs().GetString(key), text);
  EXPECT_THAT((std::vector{CurGameLevel(), PlayerMoney(), PlayerDiamond(), PlayerStamina(),
                           CurHeroIndex(), TalentUnlockProgress(), GuideIndex(), GetHeroLevel(3)}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_FALSE(GetHeroIsLock(3));
  // 83.25 has an exact binary form, which is why plain equality will do after the trip through
  // text.
  EXPECT_EQ(GetLevelFirstClearTime(12), 83.25f);
}

TEST(GameData, AddingSaturatesMayGoBelowZeroAndAnnouncesTheNewAmount) {
  struct Possession {
    int (*get)();
    void (*set)(int);
    void (*add)(int);
  };
  for (const Possession& it : {Possession{PlayerMoney, SetPlayerMoney, AddMoney},
                               {PlayerDiamond, SetPlayerDiamond, AddDiamond},
                               {PlayerStamina, SetPlayerStamina, AddStamina}}) {
    TestWorld world;
    std::vector<int> announced;
    // The handler reads the amount through the getter, so the new value must be stored before the
    // event goes out.
    EventCenter::AddListener(GameEventType::RefreshPossessions,
                             CallBack<>([&] { announced.push_back(it.get()); }));
    // Setting announces nothing: the three entries expected below belong to the three additions.
    it.set(10);
    // 10 - 20 gives -10, with no floor at zero. Adding INT_MIN to that would overflow and stops at
    // INT_MIN; likewise 10 + INT_MAX stops at INT_MAX.
    it.add(-20);
    it.add(INT_MIN);
    it.set(10);
    it.add(INT_MAX);
    EXPECT_THAT(announced, ElementsAre(-10, INT_MIN, INT_MAX));
  }
}

TEST(GameData, AClearTimeIsStoredInOneFormatWhateverTheLocale) {
  // A device that writes a thousand and a half as "1.000,5".
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  TestWorld world;
  // The locale owns the facet made with new and deletes it with its last user. The global locale
  // belongs to the whole process, so both results are taken first and the usual one is put back
  // before they are compared.
  const std::locale usual = std::locale::global(std::locale(std::locale::classic(), new Comma));
  SetLevelFirstClearTime(0, 1000.5f);
  const std::string stored = GetData("LevelFirstClearTime_0");
  const float read = GetLevelFirstClearTime(0);
  std::locale::global(usual);
  EXPECT_EQ(stored, "1000.5");
  EXPECT_EQ(read, 1000.5f);
}

TEST(GameData, TextThatDoesNotParseIsReportedOnceAndStaysUntilWritten) {
  TestWorld world;
  SetData("PlayerStamina", "lots");
  SetData("HeroIsLock_1", "maybe");
  // Case and surrounding spaces do not matter, so this reads as False. The word maybe does not
  // parse and falls back to locked.
  SetData("HeroIsLock_2", " fALSE ");
  SetData("LevelFirstClearTime_0", "1,5");
  // Each value is read twice, yet each of the three unreadable texts is reported once.
  for (int reads = 0; reads < 2; ++reads) {
    EXPECT_EQ(PlayerStamina(), 30);
    EXPECT_TRUE(GetHeroIsLock(1));
    EXPECT_FALSE(GetHeroIsLock(2));
    EXPECT_EQ(GetLevelFirstClearTime(0), 0);
  }
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("PlayerStamina"), HasSubstr("HeroIsLock_1"),
                                              HasSubstr("LevelFirstClearTime_0")));
  EXPECT_EQ(GetData("PlayerStamina"), "lots");
  // The sum starts from the fallback of 30, so 29 replaces the unreadable text.
  AddStamina(-1);
  EXPECT_EQ(GetData("PlayerStamina"), "29");
}

}  // namespace
}  // namespace Quarrow::GameData
