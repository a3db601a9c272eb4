// The shipped tables agree with themselves, with the templates, and with what the rules assume.

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/scene/resources.h"
#include "game/battle/hero/hero.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/screens/heroes/view_hero_panel.h"
#include "game/screens/menus/view_begin_panel.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/game_world.h"
#include "support/game/shipped_waves.h"

namespace Quarrow {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::IsEmpty;
using testing::IsTrue;
using testing::Not;
using testing::SizeIs;
using Waves = std::vector<MonsterWaveCreateInfo>;

// Each test gets a fixture of its own, and with it a freshly booted world, before its body runs.
// The accessors are static but go through managers that are there only once the game has booted,
// so they are for use inside a test and not before it.
class ShippedTables : public testing::Test {
 protected:
  ShippedTables() { mWorld.Boot(); }

  static const ABResourceMgr& Bundles() { return *ABResourceMgr::Instance(); }
  static const std::vector<HeroInfo>& Heroes() { return ExcelDataMgr::Instance()->HeroInfos(); }
  static const std::vector<TalentTreeItemInfo>& Talents() {
    return ExcelDataMgr::Instance()->TalentTreeExcelData()->TalentInfos;
  }
  static const ViewHeroPanel& HeroScreen() {
    return *Bundles().LoadUI("HeroPanel")->Get<ViewHeroPanel>();
  }
  // Returns a copy of the list, read from the file and not from a manager. A loop over the call is
  // fine, since the loop keeps the returned list alive until it ends.
  static std::vector<MonsterInfo> Monsters() {
    return Resources::Load<MonsterInfoExcelData>(MonsterInfoExcelData::kPath)->MonsterInfoList;
  }

 private:
  GameWorld mWorld;
};

// The column is a pointer to a member, so the same loop adds up gold or diamonds. No waves give 0.
int Sum(const Waves& waves, int MonsterWaveCreateInfo::*column) {
  int sum = 0;
  for (const MonsterWaveCreateInfo& wave : waves) sum += wave.*column;
  return sum;
}

TEST_F(ShippedTables, EachHerosArraysAreComplete) {
  constexpr int kLevels = 15;
  constexpr int kSpecialSkills = 3;
  ASSERT_THAT(Heroes(), SizeIs(5));
  for (const HeroInfo& hero : Heroes()) {
    SCOPED_TRACE(hero.Name);
    for (const std::vector<int>& stat : {hero.HpArray, hero.ATKArray, hero.ArmorArray}) {
      EXPECT_THAT(stat, AllOf(SizeIs(kLevels), Each(Gt(0))));
      // Equal neighbours pass: a stat may stand still from one level to the next, but may not
      // fall.
      EXPECT_TRUE(std::ranges::is_sorted(stat));
    }
    ASSERT_THAT(hero.UpgradeCostArray, SizeIs(kLevels));
    // Fifteen levels have fourteen steps between them, so the cost at index 14 may be anything.
    for (int level = 0; level < kLevels - 1; ++level) EXPECT_GT(hero.UpgradeCostArray[level], 0);
    ASSERT_THAT(hero.LevelDescriptionArray, SizeIs(kLevels));
    // Only these entries must hold a text. The others may be empty, though the array still needs
    // all fifteen.
    for (const int shown : {0, 2, 4, 6, 8, 11, 14}) {
      EXPECT_NE(hero.LevelDescriptionArray[shown], "");
    }

    EXPECT_THAT(hero.IconArray, AllOf(SizeIs(kSpecialSkills), Each(IsTrue())));
    for (const auto& texts : {hero.SpecialSkillNameArray, hero.SpecialSkillDescriptionArray}) {
      EXPECT_THAT(texts, AllOf(SizeIs(kSpecialSkills), Each(Not(IsEmpty()))));
    }
  }
}

TEST_F(ShippedTables, EachHeroHasATemplateACardAndAModelOnBothScreens) {
  const int heroes = Count(Heroes());
  for (int index = 0; index < heroes; ++index) {
    SCOPED_TRACE(index);
    // Templates are numbered from one and cards from zero, so index 0 goes with Hero_1.
    EXPECT_TRUE(Bundles().LoadHero(Format("Hero_{0}", index + 1))->Get<Hero>());
    const HeroCard& card = *At(HeroScreen().allCards, index);
    EXPECT_EQ(card.index, index);
    // Compares two truths: the hero at index 0 must be free, and each later one must cost
    // something.
    EXPECT_EQ(card.purchasePrice > 0, index > 0);
    EXPECT_EQ(card.Owner().FindChild("Name")->Get<Label>()->GetText(), Heroes()[index].Name);
  }
  // The loop looks at no card beyond the number of heroes, so one too many is caught only here.
  EXPECT_THAT(HeroScreen().allCards, SizeIs(heroes));
  EXPECT_THAT(HeroScreen().allActors, SizeIs(heroes));
  EXPECT_THAT(Bundles().LoadUI("BeginPanel")->Get<ViewBeginPanel>()->allActors, SizeIs(heroes));
}

TEST_F(ShippedTables, EachBallTypeHasARowWithAValueForEveryLevel) {
  const SkillDamageManager& skills = *SkillDamageManager::Instance();
  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    SCOPED_TRACE(EnumName(type));
    const SkillBallInfo* row = skills.GetSkillInfoByType(type);
    ASSERT_TRUE(row);
    // Compares addresses, so the ID must lead back to this very row. Two types whose rows shared
    // an ID could not both pass.
    EXPECT_EQ(skills.GetSkillInfoById(row->ID), row);
    // An evolved ball names the row of its base form as the skill that comes before it. For the
    // others 0 stands for none.
    EXPECT_EQ(row->PreSkillID,
              IsEvolved(type) ? skills.GetSkillInfoByType(BaseFormOf(type))->ID : 0);
    EXPECT_THAT(row->LevelValues, SizeIs(row->MaxLevel));
    EXPECT_NE(row->Name, "");
    EXPECT_NE(row->Description, "");
    EXPECT_GT(row->Attack, 0);
  }
}

TEST_F(ShippedTables, TalentsCountUpFromOne) {
  EXPECT_GE(Count(Talents()), 30);
  int index = 0;
  for (const TalentTreeItemInfo& talent : Talents()) {
    // The count goes up before it is compared, so the first index must be 1, and a gap, a repeat
    // or a swapped pair of rows fails.
    EXPECT_EQ(talent.Index, ++index);
    EXPECT_GT(talent.AddValue, 0) << index;
    EXPECT_GT(talent.UnlockPrice, 0) << index;
  }
}

TEST_F(ShippedTables, EachMonsterHasAnIdOfItsOwnAndAWholeTemplate) {
  std::set<std::string> ids;
  for (const MonsterInfo& row : Monsters()) {
    SCOPED_TRACE(row.Name);
    // insert reports false for an ID that is already in the set, which is how a duplicate shows.
    EXPECT_TRUE(ids.insert(row.ID).second);
    // A template is found by ID and name together, so a row renamed without its template fails
    // here.
    const Monster& monster = *Bundles().LoadMonster(row.ID, row.Name)->Get<Monster>();
    EXPECT_TRUE(monster.occupiedArea && monster.damageTextPos && monster.center && monster.model &&
                monster.warningObj && monster.tex2D);
  }
}

TEST_F(ShippedTables, WavesHaveEvenListsAndUseExactlyTheKnownMonsters) {
  std::set<std::string> known, used;
  for (const MonsterInfo& row : Monsters()) known.insert(row.ID);
  for (const auto& [level, waves] : ShippedLevels()) {
    for (const MonsterWaveCreateInfo& wave : waves) {
      // The distance of the wave from the start of the vector is its index, and 1 is added to
      // count from one. This needs the loop to take waves by reference, as a copy would lie
      // elsewhere.
      SCOPED_TRACE(Format("Level {0}, wave {1}", level, &wave - waves.data() + 1));
      used.insert(wave.CreateMonsterId.begin(), wave.CreateMonsterId.end());
      const std::vector<int>& counts = wave.CreateMonsterCount;
      // The lists run side by side: entry i of each belongs to monster i of the wave. All must
      // therefore be as long as the list of IDs, and no count, health or attack may be zero.
      for (const std::vector<int>& list :
           {counts, wave.CreateMonsterHp, wave.CreateMonsterAttack}) {
        EXPECT_THAT(list, AllOf(SizeIs(wave.CreateMonsterId.size()), Each(Gt(0))));
      }
      EXPECT_GT(wave.MonsterAmount, 0);
      // The amount is stored beside the counts and must agree with them: counts of 3 and 2 need an
      // amount of 5.
      EXPECT_EQ(wave.MonsterAmount, std::reduce(counts.begin(), counts.end()));
    }
  }
  // Fails both ways, for a wave that names a monster without a row and for a monster that no wave
  // uses.
  EXPECT_EQ(used, known);
}

TEST_F(ShippedTables, ThirtyLevelsEndOnABossAndGrowLongEnoughToMixAndToEvolve) {
  constexpr int kPicksToMix = 5;
  const SkillDamageManager& skills = *SkillDamageManager::Instance();
  const int picksToEvolve = skills.GetSkillInfoByType(BulletType::Fire)->MaxLevel + 1;

  int levels = 0;
  for (const auto& [level, waves] : ShippedLevels()) {
    SCOPED_TRACE(level);
    // Levels must be numbered from 1 without a gap. The same counter gives the total checked at
    // the end.
    EXPECT_EQ(level, ++levels);
    // A last wave of a single monster is what counts as a boss here.
    EXPECT_EQ(waves.back().MonsterAmount, 1);
    // Picks are counted between waves, one fewer than the waves themselves. Levels 3 and 4 need at
    // least 5 picks and so 6 waves; from level 5 on, there must be enough to take a ball past its
    // highest level.
    const int picks = Count(waves) - 1;
    EXPECT_GE(picks, level >= 5 ? picksToEvolve : level >= 3 ? kPicksToMix : 0);
  }
  EXPECT_EQ(levels, 30);
}

TEST_F(ShippedTables, RewardsPayForTheTutorialAtOnceAndForASecondHeroWithinTenLevels) {
  const auto levels = ShippedLevels();
  // The tutorial's two purchases are the first upgrade of the first hero and the first talent.
  const int tutorialPurchases =
      At(At(Heroes(), 0).UpgradeCostArray, 0) + At(Talents(), 0).UnlockPrice;
  EXPECT_GE(Sum(levels.at(1), &MonsterWaveCreateInfo::WaveGoldCoinIncome), tutorialPurchases);
  // A first battle lost in the wave before the boss pays for them too, or the tutorial's last step
  // would point at a talent that the player cannot buy.
  const Waves& first = levels.at(1);
  // Leaves out the boss's wave and the one before it, in which the battle is lost: ten waves would
  // leave the income of eight. The first level must have at least two waves for this range to be
  // valid.
  const Waves beforeTheLastTwo(first.begin(), first.end() - 2);
  EXPECT_GE(Sum(beforeTheLastTwo, &MonsterWaveCreateInfo::WaveGoldCoinIncome), tutorialPurchases);

  int diamonds = 0;
  for (int level = 1; level <= 10; ++level) {
    diamonds += Sum(levels.at(level), &MonsterWaveCreateInfo::WaveDiamondIncome);
  }
  // Card 0 is the free hero, so card 1 carries the price of the second.
  EXPECT_GE(diamonds, At(HeroScreen().allCards, 1)->purchasePrice);
}

// The test of the shipped files accepts this export unopened, so it is here that it gets parsed.
TEST_F(ShippedTables, TheWaveExportReads) {
  EXPECT_THAT(MonsterMgr::LoadMonsterDataFromCSV(1)->MonsterCreateInfos, Not(IsEmpty()));
}

}  // namespace
}  // namespace Quarrow
