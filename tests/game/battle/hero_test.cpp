/*
 * Builds battles with a hero of chosen index, level and tables, then compares health, armour,
 * shown numbers and logged errors with worked-out values. Index and level live in the stored game
 * data, which some rules read once when the hero is set up and others when they act, so it matters
 * whether a test changes the store before or after the world is built. The last two tests need no
 * battle, because the static rules they question answer from the store.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle_probes.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"
#include "support/game/battle_world.h"

namespace Quarrow {
namespace {

using testing::HasSubstr;

constexpr int kFullHealth = BattleWorld::kHeroHealth;

TEST(Hero, StatsAreTheTablesPlusTheBoughtTalents) {
  const char* talents = R"(TalentInfos:
  - {Index: 1, Type: ATK, AddValue: 1}
  - {Index: 2, Type: Hp, AddValue: 20}
  - {Index: 3, Type: Armor, AddValue: 300}
  - {Index: 4, Type: ATK, AddValue: 4}
  - {Index: 5, Type: Hp, AddValue: 5000})";
  // Progress 4 covers the first four talents, so attack gains 1 + 4 = 5, health 20 and armour 300,
  // while the fifth talent's 5000 health must stay out.
  BattleWorld world({.hero = 2,
                     .heroLevel = 4,
                     .shippedTables = true,
                     .content = {{"Excels/TalentTreeData.yaml", talents}}},
                    [](BattleWorld&) { GameData::SetTalentUnlockProgress(4); });
  const Hero& hero = world.TheHero();
  // The object's name counts heroes from one, the stored index from zero.
  EXPECT_EQ(hero.Owner().Name(), "Hero_3");
  EXPECT_EQ(hero.Ability.ATK, HeroRow(2).ATKArray[4] + 5);
  EXPECT_EQ(hero.CurHP(), HeroRow(2).HpArray[4] + 20);
  EXPECT_EQ(hero.CurArmor(), HeroRow(2).ArmorArray[4] + 300);
}

TEST(Hero, AStoredIndexOrLevelOutsideTheTableGivesWayToTheNearest) {
  struct Case {
    int storedIndex, storedLevel, index, level;
  };
  // Index 9 gives way to 4 and -1 to 0; level 99 gives way to 14 and -5 to 0. Each case has one
  // value out of range, which is why exactly one error is expected below.
  for (const Case& c : {Case{9, 2, 4, 2}, {-1, 0, 0, 0}, {1, 99, 1, 14}, {1, -5, 1, 0}}) {
    BattleWorld world({.shippedTables = true}, [&](BattleWorld&) {
      GameData::SetCurHeroIndex(c.storedIndex);
      // The level is stored under the corrected index, since that is the hero whose level will be
      // looked up.
      GameData::SetHeroLevel(c.index, c.storedLevel);
    });
    world.RunFor(0.2f);
    EXPECT_EQ(CurrentHero(), c.index);
    EXPECT_EQ(world.TheHero().MaxHP(), HeroRow(c.index).HpArray[c.level]);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(HasSubstr("out of range")));
  }
}

// The rules that the hero settles at its set-up read the stored level as every other rule does,
// not the table's nearest, so a table of one level still lets a stored 12 regenerate.
TEST(Hero, ALevelBeyondTheTableStillUnlocksTheRulesOfTheSetUp) {
  std::string table = "HeroInfoList:\n";
  for (int hero = 0; hero < 5; ++hero) {
    table +=
        "  - {Name: H, HpArray: [1000], ATKArray: [100], ArmorArray: [0], UpgradeCostArray: [0],\n"
        "     LevelDescriptionArray: [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o],\n"
        "     IconArray: [~, ~, ~], SpecialSkillNameArray: [a, b, c],\n"
        "     SpecialSkillDescriptionArray: [a, b, c]}\n";
  }
  struct Case {
    int hero, storedLevel;
    bool deadlyStrike;
    int regained;
  };
  // The marksman's rule starts at level 7, so 6 and 7 stand on both sides of its edge. The
  // stormcaller at 12 regains 30 in the first second.
  for (const auto [hero, storedLevel, deadlyStrike, regained] :
       {Case{kMarksman, 6, false, 0}, {kMarksman, 7, true, 0}, {kStormcaller, 12, false, 30}}) {
    SCOPED_TRACE(storedLevel);
    BattleWorld world({.hero = hero,
                       .heroLevel = storedLevel,
                       .shippedTables = true,
                       .content = {{"Excels/HeroInfoData.yaml", table}}});
    Hero& theHero = world.TheHero();
    EXPECT_EQ(theHero.MaxHP(), 1000);
    EXPECT_EQ(theHero.IsDeadlyStrike, deadlyStrike);
    // Leaves exactly 1 health, so that the regained amount cannot be cut off at the maximum.
    theHero.ChangeHP(1 - theHero.CurHP());
    world.RunFor(1.1f);
    EXPECT_EQ(theHero.CurHP() - 1, regained);
    EXPECT_THAT(world.TakeErrors(), testing::Each(HasSubstr("out of range")));
  }
}

TEST(Hero, ArmourSoftensAHitButNeverBelowOne) {
  struct Case {
    int armour, hit, loss;
  };
  BattleWorld world;
  Hero& hero = world.TheHero();
  // An armour of 1000 halves a hit, and a half is rounded to the even number: 7 gives 3.5 and
  // costs 4, 5 gives 2.5 and costs 2. An armour of 9000 would bring a hit of 1 down to nothing,
  // but one point still gets through.
  for (const auto [armour, hit, loss] : {Case{0, 7, 7}, {1000, 7, 4}, {1000, 5, 2}, {9000, 1, 1}}) {
    hero.Ability.Armor = armour;
    hero.BeAttacked(hit);
    EXPECT_EQ(hero.CurHP(), kFullHealth - loss);
    // The largest int must stop at full health; adding it to the current health without care would
    // overflow.
    hero.RecoverHP(std::numeric_limits<int>::max());
    EXPECT_EQ(hero.CurHP(), kFullHealth);
  }
}

TEST(Hero, RegenerationFeedsOnPoisonAndOutlastsTheBattle) {
  BattleWorld world({.hero = kStormcaller, .heroLevel = 12});
  Hero& hero = world.TheHero();
  for (const float x : {0, 1, 2}) world.Place(x, 10)->BeAttacked(HitOf(1, {BulletType::Poison}));
  // Takes the hero to zero, which loses the battle, yet the next regeneration must still raise
  // him.
  hero.ChangeHP(-kFullHealth);
  world.RunUntil([&] { return hero.CurHP() > 0; }, 5);
  // 30 for the tick itself and 5 for each of the three poisoned monsters.
  EXPECT_EQ(hero.CurHP(), 45);
  EXPECT_EQ(world.Status(), EGameStatus::Fail);
}

// A level bought in mid-battle, or lost, changes the rules that act later, but not the regeneration
// that the hero was set up with.
TEST(Hero, RegenerationKeepsTheLevelOfTheSetUpWhileOtherRulesFollowTheStore) {
  struct Case {
    int setUpLevel, laterLevel, regained, poisonTick;
  };
  // Bought after the set-up, level 12 gives no regeneration but triples the poison tick from 20 to
  // 60. Lost after the set-up, it still regenerates 30 + 5 for the one poisoned monster, while the
  // tick falls back to 20.
  for (const auto [setUpLevel, laterLevel, regained, poisonTick] :
       {Case{11, 12, 0, 60}, {12, 0, 35, 20}}) {
    SCOPED_TRACE(setUpLevel);
    BattleWorld world({.hero = kStormcaller, .heroLevel = setUpLevel});
    GameData::SetHeroLevel(kStormcaller, laterLevel);
    SetLevelValue(BulletType::Poison, 1);
    Hero& hero = world.TheHero();
    hero.ChangeHP(1 - hero.CurHP());

    world.Place(0, 10)->BeAttacked(HitOf(1000, {BulletType::Poison}));
    world.RunFor(1.1f);
    EXPECT_EQ(hero.CurHP() - 1, regained);
    // By now the number of the hit itself has gone, so the tick's stands alone.
    EXPECT_THAT(ShownNumbers(), testing::ElementsAre(poisonTick));
  }
}

TEST(Hero2SkillManager, AnswersForTheStoredHeroAndLevelAsTheyChange) {
  using Rules = Hero2SkillManager;
  GameWorld world;
  const std::vector fusion{BulletType::Fire, BulletType::Crit};
  EXPECT_EQ(Rules::GetSkillDescription(), "当前不是英雄2");
  EXPECT_FALSE(Rules::IsBehaviorFusionBall(fusion));

  GameData::SetCurHeroIndex(kGunner);
  // The answer changes with the store at once, with no object to rebuild. At level 0 the text has
  // a heading and one line; at level 15 it has eight lines.
  EXPECT_EQ(Rules::GetSkillDescription(),
            "等级0 - " + HeroRow(kGunner).Name + " 技能状态:\n• 基础球数量+2 (等级1+)");
  EXPECT_TRUE(Rules::IsBehaviorFusionBall(fusion));
  EXPECT_FALSE(Rules::IsBehaviorFusionBall({BulletType::Crit}));
  EXPECT_FALSE(Rules::IsBehaviorFusionBall({BulletType::Fire, BulletType::Laser}));

  GameData::SetHeroLevel(kGunner, 15);
  EXPECT_EQ(Split(Rules::GetSkillDescription(), '\n').size(), 8u);
  // Every full ten balls add 0.1, up to 1: 9 give nothing, 109 count as ten tens, and 250 are held
  // at the limit.
  for (const auto& [balls, bonus] : {std::pair{9, 0.f}, {10, 0.1f}, {109, 1.f}, {250, 1.f}}) {
    EXPECT_FLOAT_EQ(Rules::GetFireCoverageDamageBonus(balls), bonus);
  }
}

// Which balls count as fused, which bring plain balls along, and which may pierce.
TEST(Hero2SkillManager, KnowsWhichBallsEachRuleIsFor) {
  using Rules = Hero2SkillManager;
  using enum BulletType;
  GameWorld world;
  GameData::SetCurHeroIndex(kGunner);
  GameData::SetHeroLevel(kGunner, 15);
  struct Case {
    std::vector<BulletType> types;
    bool fusion, barrage, piercing;
  };
  // Laser and Heal together make no fused ball, whereas Normal with Crit does, and that pair may
  // also pierce like a plain ball.
  for (const auto& [types, fusion, barrage, piercing] : {Case{{Normal}, false, false, true},
                                                         {{Penetrate}, false, true, false},
                                                         {{Fire, Penetrate}, true, true, false},
                                                         {{Split, Ice}, true, true, false},
                                                         {{Poison, Speed}, true, true, false},
                                                         {{Normal, Crit}, true, false, true},
                                                         {{Laser, Heal}, false, false, false}}) {
    SCOPED_TRACE(ToText(types.front()));
    EXPECT_EQ(Rules::IsBehaviorFusionBall(types), fusion);
    EXPECT_EQ(Rules::ShouldTriggerBarrageSuppression(types), barrage);
    bool pierced = false;
    // Piercing is left to chance: one success in a hundred shots proves that it may happen, and a
    // ball that may not pierce has to fail all hundred.
    for (int shot = 0; shot < 100; ++shot) pierced |= Rules::ShouldTriggerBaseBallPenetrate(types);
    EXPECT_EQ(pierced, piercing);
  }
}

}  // namespace
}  // namespace Quarrow
