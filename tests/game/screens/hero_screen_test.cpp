/*
 * Walks through the hero screen from the cards to a single hero's info page, where heroes are
 * bought, chosen, upgraded and browsed. Each test prepares the stored progress in GameData, opens
 * the page through MenuWorld and taps buttons by path, then compares texts, locks, sounds and
 * effects with the rows of the hero table. Heroes and levels are stored from 0 but shown from 1,
 * so stored hero 2 is the actor Hero3 and stored level 4 reads Lv.5.
 */
#include <gmock/gmock.h>

#include "engine/audio/vibrator.h"
#include "engine/graphics/effects/particle_system.h"
#include "game/screens/heroes/hero_items.h"
#include "game/screens/menu_world.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names keep this fixed order, whatever the layout, so results can be compared as lists.
std::vector<std::string> ShownButtons() {
  std::vector<std::string> names{"PurchaseBtn", "UpgradeBtn", "SelectBtn"};
  std::erase_if(names, [](const std::string& name) { return !IsShown(OnInfoPage(name)); });
  return names;
}

// What a tap on the info page sounds besides the click of every button, which vibrates once too.
std::vector<std::string> HeardOnTapping(MenuWorld& world, std::string_view button) {
  std::vector<std::string> heard = AudibleFrom([&] { world.Tap(OnInfoPage(button)); });
  std::erase(heard, "Sounds/ButtonClick");
  return heard;
}

bool IsPlaying(std::string_view effect) {
  return ObjectAt(OnInfoPage(effect)).Get<ParticleSystem>()->IsPlaying();
}

// Works for any item with a lockObj; an item counts as unlocked when that object is inactive.
template <class Item>
int UnlockedCount() {
  const auto items = ObjectAt("HeroPanel").GetAllInChildren<Item>();
  return std::ranges::count_if(items, [](Ref<Item> item) { return !item->lockObj->IsActive(); });
}

TEST(HeroScreen, CardsShowEveryHeroOfTheTable) {
  MenuWorld world;
  // The progress is stored before Boot, so the cards have it when they are first shown. Hero 0
  // needs no unlocking; it is owned from the start.
  GameData::SetHeroUnlock(2);
  GameData::SetHeroLevel(2, 4);
  GameData::SetCurHeroIndex(2);
  world.Boot();
  world.Tap(kHeroesTab);

  for (int hero = 0; hero < Count(ExcelDataMgr::Instance()->HeroInfos()); ++hero) {
    const bool isOwned = hero == 0 || hero == 2;
    EXPECT_EQ(TextAt(Card(hero) + "/Name"), HeroRow(hero).Name);
    EXPECT_EQ(IsShown(Card(hero) + "/Owned"), isOwned);
    EXPECT_EQ(IsShown(Card(hero) + "/Locked"), !isOwned);
    EXPECT_EQ(IsShown(Card(hero) + "/Chosen"), hero == 2);
  }
  EXPECT_EQ(TextAt(Card(2) + "/Owned/Level"), "Lv.5");
  EXPECT_EQ(TextAt(Card(1) + "/Locked/Price"), "150");
}

TEST(HeroScreen, AHeroIsBoughtForExactlyItsPriceThenChosen) {
  MenuWorld world;
  // One diamond short of the price of 300, so the first tap must be refused and the single diamond
  // added later is just enough.
  GameData::SetPlayerDiamond(299);
  world.OpenHero(2);
  EXPECT_FALSE(IsShown("MainPanel"));
  EXPECT_THAT(ShownButtons(), ElementsAre("PurchaseBtn"));
  EXPECT_TRUE(IsGreyed(OnInfoPage("PurchaseBtn")));
  EXPECT_TRUE(IsGreyed(OnInfoPage("PurchaseBtn/Cost")));

  const auto vibrations = Vibrator::Current().RequestCount();
  // A greyed button still takes the tap: it clicks, vibrates and shows a tip, but buys nothing.
  EXPECT_THAT(HeardOnTapping(world, "PurchaseBtn"), IsEmpty());
  EXPECT_TRUE(world.ShowsTip("HeroPanel"));
  EXPECT_TRUE(GameData::GetHeroIsLock(2));
  EXPECT_EQ(GameData::PlayerDiamond(), 299);

  GameData::AddDiamond(1);
  EXPECT_THAT(HeardOnTapping(world, "PurchaseBtn"), IsEmpty());
  EXPECT_FALSE(GameData::GetHeroIsLock(2));
  EXPECT_EQ(TextAt(OnInfoPage("Possessions/Diamond/Amount")), "0");
  // Buying a hero does not choose it. The select button appears with the purchase and goes once
  // the hero is the current one.
  EXPECT_THAT(ShownButtons(), ElementsAre("UpgradeBtn", "SelectBtn"));
  EXPECT_TRUE(IsPlaying("PurchaseEffect"));

  EXPECT_THAT(HeardOnTapping(world, "SelectBtn"), IsEmpty());
  EXPECT_EQ(GameData::CurHeroIndex(), 2);
  EXPECT_THAT(ShownButtons(), ElementsAre("UpgradeBtn"));
  EXPECT_TRUE(IsPlaying("SelectEffect"));
  // The count was taken after the page was opened, so the three are the refused purchase, the
  // purchase and the selection.
  EXPECT_EQ(Vibrator::Current().RequestCount(), vibrations + 3);  // Only the three clicks.

  world.Tap(OnInfoPage("BackBtn"));
  EXPECT_TRUE(IsShown(Card(2) + "/Chosen"));
  EXPECT_TRUE(IsShown(Card(2) + "/Owned"));
  world.Tap(kBattleTab);
  EXPECT_FALSE(IsShown("HeroPanel"));
  EXPECT_TRUE(IsShown("BeginPanel/Stage/Tilt/Actors/Hero3"));
}

TEST(HeroScreen, AnUpgradeCostsItsCoinsAndShowsTheNextGain) {
  MenuWorld world;
  world.Boot();
  const HeroInfo hero = HeroRow(0);
  // Exactly the first upgrade's cost, so the second upgrade cannot be paid and its button turns
  // grey.
  GameData::SetPlayerMoney(hero.UpgradeCostArray[0]);
  world.OpenHero(0);
  EXPECT_FALSE(IsGreyed(OnInfoPage("UpgradeBtn")));

  EXPECT_THAT(HeardOnTapping(world, "UpgradeBtn"), ElementsAre("Sounds/HeroUpgrade"));
  EXPECT_EQ(GameData::PlayerMoney(), 0);
  EXPECT_TRUE(IsPlaying("UpgradeEffect"));
  EXPECT_FALSE(world.ShowsTip("HeroPanel"));
  EXPECT_EQ(TextAt(OnInfoPage("属性/LevelTMP")), "Lv.2");
  // The text holds the current value and, in colour, the gain of the next level: with attacks of
  // 10, 12 and 15 it would show 12 and +3 after this upgrade.
  EXPECT_EQ(TextAt(OnInfoPage("属性/ATKTMP")),
            Format("{0}<color=#82F868><size=32>+{1}</size></color>", hero.ATKArray[1],
                   hero.ATKArray[2] - hero.ATKArray[1]));
  EXPECT_EQ(TextAt(OnInfoPage("UpgradeBtn/Cost")), ToText(hero.UpgradeCostArray[1]));
  EXPECT_TRUE(IsGreyed(OnInfoPage("UpgradeBtn")));

  EXPECT_THAT(HeardOnTapping(world, "UpgradeBtn"), IsEmpty());
  EXPECT_TRUE(world.ShowsTip("HeroPanel"));
  // The refused upgrade leaves the stored level at 1, and its tip goes away by itself.
  EXPECT_EQ(GameData::GetHeroLevel(0), 1);
  world.RunFor(2);
  EXPECT_FALSE(world.ShowsTip("HeroPanel"));
}

TEST(HeroScreen, LevelsUnlockSkillsAndBonusesUpToTheTop) {
  struct Unlocked {
    int skills, bonuses;
  };
  // One entry for each level from 1 to 15. Skills open at levels 3, 7 and 12, bonuses at 1, 3, 5,
  // 7, 9, 12 and 15.
  constexpr Unlocked kByLevel[] = {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}, {1, 3}, {2, 4}, {2, 4},
                                   {2, 5}, {2, 5}, {2, 5}, {3, 6}, {3, 6}, {3, 6}, {3, 7}};
  MenuWorld world;
  GameData::SetPlayerMoney(1'000'000);
  world.OpenHero(0);
  for (const auto [skills, bonuses] : kByLevel) {
    SCOPED_TRACE(TextAt(OnInfoPage("属性/LevelTMP")));
    EXPECT_EQ(UnlockedCount<SkillIconItem>(), skills);
    EXPECT_EQ(UnlockedCount<SkillDescriptionItem>(), bonuses);
    // Up to the last level, with its cost and the gains it brings.
    const int level = GameData::GetHeroLevel(0);
    // Stored level 14 is the last, so there is no next cost or gain to read from the arrays and
    // the page shows Max and plain values.
    EXPECT_EQ(TextAt(OnInfoPage("UpgradeBtn/Cost")),
              level < 14 ? ToText(HeroRow(0).UpgradeCostArray[level]) : "Max");
    EXPECT_EQ(TextAt(OnInfoPage("属性/ATKTMP")).find("+") != std::string::npos, level < 14);
    // The fifteenth tap falls on a hero already at the top. It must change nothing, and with money
    // left it must not show the tip either.
    world.Tap(OnInfoPage("UpgradeBtn"));
  }

  EXPECT_EQ(GameData::GetHeroLevel(0), 14);
  EXPECT_FALSE(world.ShowsTip("HeroPanel"));
  EXPECT_EQ(TextAt(OnInfoPage("UpgradeBtn/Cost")), "Max");
  EXPECT_EQ(TextAt(OnInfoPage("属性/HPTMP")), ToText(HeroRow(0).HpArray[14]));
  EXPECT_EQ(TextAt(OnInfoPage("属性/ArmorTMP")), ToText(HeroRow(0).ArmorArray[14]));
  // The bonus labelled level 12 takes its text from index 11, as the array counts from 0.
  EXPECT_EQ(TextAt(OnInfoPage("Bonuses/Content/Level12/Description")),
            HeroRow(0).LevelDescriptionArray[11]);
}

TEST(HeroScreen, BrowsingWrapsAround) {
  MenuWorld world;
  world.OpenHero(0);
  const Ref<Image> ribbon = ObjectAt(OnInfoPage("Ribbon")).Get<Image>();
  // The sprite of an owned hero is remembered to compare with. Going back from hero 0 leads to the
  // fifth, who is not owned and has another ribbon.
  const Asset<Sprite> ownedRibbon = ribbon->sprite;

  world.Tap(OnInfoPage("LastBtn"));
  EXPECT_EQ(TextAt(OnInfoPage("Name")), HeroRow(4).Name);
  EXPECT_TRUE(IsShown(OnInfoPage("Stage/Tilt/Actors/Hero5")));
  EXPECT_FALSE(IsShown(OnInfoPage("Stage/Tilt/Actors/Hero1")));
  EXPECT_NE(ribbon->sprite, ownedRibbon);

  world.Tap(OnInfoPage("NextBtn"));
  EXPECT_EQ(TextAt(OnInfoPage("Name")), HeroRow(0).Name);
  EXPECT_EQ(ribbon->sprite, ownedRibbon);
}

TEST(HeroScreen, ASkillsDescriptionPointsAtItUntilItIsPutAway) {
  const std::string popup = OnInfoPage("SpecialSkillDescription");
  MenuWorld world;
  world.OpenHero(1);
  for (int skill = 0; skill < 3; ++skill) {
    const std::string button = OnInfoPage(Format("SpecialSkill{0}", skill + 1));
    const SkillIconItem& item = *ObjectAt(button).GetInChildren<SkillIconItem>();
    EXPECT_EQ(item.NameTMP->GetText(), HeroRow(1).SpecialSkillNameArray[skill]);
    EXPECT_EQ(item.icon->sprite->resourcePath, HeroRow(1).IconArray[skill]->resourcePath);
    world.Tap(button);
    // The popup needs a moment to come to rest before its position is compared.
    world.RunFor(0.5f);
    EXPECT_EQ(TextAt(popup + "/Text"), HeroRow(1).SpecialSkillDescriptionArray[skill]);
    // The popup's pointer must stand under or over the tapped button, so only the horizontal
    // positions are compared.
    EXPECT_NEAR(ScreenPointOf(ObjectAt(popup + "/TriangleSign")).x,
                ScreenPointOf(ObjectAt(button)).x, 0.5f);
  }
  world.Tap(ScreenPointOf(ObjectAt(popup)));
  EXPECT_FALSE(IsShown(popup));

  // Moving on to another hero must close the popup as well, or it would go on describing a skill
  // of the previous one.
  world.Tap(OnInfoPage("SpecialSkill1"));
  world.Tap(OnInfoPage("NextBtn"));
  EXPECT_FALSE(IsShown(popup));
}

TEST(HeroScreen, AStoredHeroOrLevelOutsideTheTableIsLoggedAndTheNearestUsed) {
  MenuWorld world;
  // Both values lie beyond the table of five heroes with fifteen levels. Index 9 is brought down
  // to 4, shown as Hero5, and level 99 to 14, shown as Lv.15.
  GameData::SetCurHeroIndex(9);
  GameData::SetHeroLevel(0, 99);
  world.Boot();
  EXPECT_TRUE(IsShown("BeginPanel/Stage/Tilt/Actors/Hero5"));
  EXPECT_FALSE(world.TakeErrors().empty());

  world.Tap(kHeroesTab);
  EXPECT_TRUE(IsShown(Card(4) + "/Chosen"));
  world.Tap(Card(0));
  EXPECT_EQ(TextAt(OnInfoPage("属性/LevelTMP")), "Lv.15");
  EXPECT_EQ(TextAt(OnInfoPage("UpgradeBtn/Cost")), "Max");
  EXPECT_FALSE(world.TakeErrors().empty());
}

}  // namespace
}  // namespace Quarrow
