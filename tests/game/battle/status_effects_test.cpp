/*
 * Hits monsters with fire, poison and ice and checks how long the effects last, what they show and
 * how they combine. Tests first set the skill table's values, then place a monster, strike it and
 * let time pass. Results are read from the numbers on show, the layers, the animator's speed, the
 * health lost and the effect visuals. Burn and poison ticks show numbers but take no health, so
 * the health lost is the sum of the direct hits.
 */
#include <gmock/gmock.h>

#include "battle_probes.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/poison_debuff.h"
#include "game/battle/monsters/timed_debuffs.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "support/game/battle_world.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::ElementsAre;
using testing::IsEmpty;

// The DebuffEff constants serve as child indexes, so the order of the children under the effect
// object has to match them.
bool Shows(Ref<Monster> monster, int visual) {
  return monster->DebuffEff()->Owner().Child(visual).IsActive();
}

TEST(StatusEffects, ABurnKeepsItsRhythmThroughARestartAndTakesNoHealth) {
  BattleWorld world;
  SetLevelValue(Fire, 10);
  const auto monster = world.Place(0, 10);
  monster->BeAttacked(HitOf(100, {Fire}));
  EXPECT_TRUE(Shows(monster, DebuffEff::kBurning));
  world.RunFor(1.1f);
  EXPECT_THAT(ShownNumbers(), ElementsAre(10));

  world.RunFor(0.5f);
  monster->BeAttacked(HitOf(200, {FireMax}));
  world.RunFor(0.5f);
  // The second hit lands at 1.6 s, yet the burn ticks at 2 s as first planned; a restarted rhythm
  // would tick at 2.6 s. The tick already uses the new hit: 24 is 12% of 200, where plain fire
  // gave 10% of 100.
  EXPECT_THAT(ShownNumbers(), testing::UnorderedElementsAre(200, 24));

  // The burn was renewed for 3 s at 1.6 s and so ends at 4.6 s. The checks stand at 4.5 and 4.7 s.
  world.RunFor(2.4f);
  EXPECT_TRUE(monster->IsHaveBuff(EDebuffType::Burning));
  world.RunFor(0.2f);
  EXPECT_FALSE(monster->IsHaveBuff(EDebuffType::Burning));
  EXPECT_FALSE(Shows(monster, DebuffEff::kBurning));
  EXPECT_EQ(world.Lost(monster), 300);
}

TEST(StatusEffects, PoisonLayersTickTogetherWithTheLatestDamageAndLeaveOneAStep) {
  BattleWorld world;
  SetLevelValue(Poison, 3);
  const auto monster = world.Place(0, 10);
  monster->BeAttacked(HitOf(100, {Poison}));
  world.RunFor(1.1f);
  // A level value of 3 puts on three layers, and each shows 2% of the hit of 100.
  EXPECT_THAT(ShownNumbers(), ElementsAre(2, 2, 2));

  monster->BeAttacked(HitOf(500, {Poison}));
  world.RunFor(1.2f);
  // Three more layers would make six, but plain poison stops at five. All five show 10, 2% of the
  // latest hit, so the older layers take over its damage.
  EXPECT_EQ(ShownNumbers(), std::vector(5, 10));
  EXPECT_EQ(world.Spawner().TotalPoisonedMonsterAmount(), 1);

  std::vector<int> layers{Layers(monster)};
  world.RunUntil(
      [&] {
        // Notes the count whenever it changes. Two layers lost in one step would leave a number
        // out of the sequence.
        if (layers.back() != Layers(monster)) layers.push_back(Layers(monster));
        return layers.back() == 0;
      },
      4);
  EXPECT_THAT(layers, ElementsAre(5, 4, 3, 2, 1, 0));
  EXPECT_EQ(world.Spawner().TotalPoisonedMonsterAmount(), 0);
  EXPECT_FALSE(Shows(monster, DebuffEff::kPoison));
  EXPECT_EQ(world.Lost(monster), 600);
}

TEST(StatusEffects, StrongPoisonMakesRoomForLaterHitsToo) {
  BattleWorld world;
  SetLevelValue(Poison, 4);
  const auto monster = world.Place(0, 10);
  // Each hit adds four layers up to a limit. Plain poison stops at 5, so the second hit adds just
  // one. Strong poison raises the limit to 10: 5 + 4 = 9, and the last plain hit fills it up to 10
  // and not to 13.
  for (const auto& [type, layers] :
       {std::pair{Poison, 4}, {Poison, 5}, {PoisonMax, 9}, {Poison, 10}}) {
    monster->BeAttacked(HitOf(1, {type}));
    EXPECT_EQ(Layers(monster), layers);
  }
}

TEST(StatusEffects, TheKillingHitsOwnPoisonSpreads) {
  // The victim has 1 health and dies of the hit, so its poison must be applied before the death is
  // handled, or there would be nothing to spread. A neighbour 2 units away is reached, one 4 units
  // away is not.
  BattleWorld world({.hero = kStormcaller, .heroLevel = 1});
  const auto victim = world.Place(0, 10, 1), near = world.Place(2, 10), far = world.Place(4, 10);
  victim->BeAttacked(HitOf(300, {PoisonMax}));
  ASSERT_GT(Layers(near), 0);
  EXPECT_TRUE(near->FindDebuff<PoisonDebuff>()->IsPoisonMax());
  EXPECT_EQ(near->FindDebuff<PoisonDebuff>()->GetDamage(), 300);
  EXPECT_EQ(Layers(far), 0);
}

// The neighbours' poison is of the level of the dead monster's layers, up to five.
TEST(StatusEffects, ASpreadPoisonsAsHardAsTheLayersThatTheDeadHeld) {
  struct Case {
    int earlierHits, spreadLayers;
  };
  for (const auto [earlierHits, spreadLayers] : {Case{0, 1}, {2, 3}, {6, 5}}) {
    BattleWorld world({.hero = kStormcaller, .heroLevel = 1});
    // A different value for each level lets the number of layers on the neighbour reveal the level
    // used. Values beyond the fifth would show up if the level were not limited.
    EditSkillRow(Poison, [](SkillBallInfo& row) { row.LevelValues = {1, 2, 3, 4, 5, 6, 7}; });
    // Health is one more than the earlier hits, each of which takes 1, so the victim dies on the
    // strong hit. Six earlier hits leave 5 layers, the strong one makes 6, and the spread is held
    // to level 5.
    const auto victim = world.Place(0, 10, earlierHits + 1), near = world.Place(2, 10);
    for (int hit = 0; hit < earlierHits; ++hit) victim->BeAttacked(HitOf(1, {Poison}));
    victim->BeAttacked(HitOf(1, {PoisonMax}));
    EXPECT_EQ(Layers(near), spreadLayers) << earlierHits << " hits before";
  }
}

TEST(StatusEffects, IceHalvesThePaceUntilItsRenewedTimeRunsOut) {
  BattleWorld world;
  // For Ice the level value is the duration in seconds, for IceMax the chance of a freeze in
  // percent. Zero keeps a freeze out of this test.
  SetLevelValue(Ice, 2);
  SetLevelValue(IceMax, 0);
  const auto monster = world.Place(0, 15);
  monster->BeAttacked(HitOf(1, {IceMax}));
  world.RunFor(1);
  // The hit at 1 s renews the 2 s, so the cold lasts until 3 s. Until then the monster takes 25%
  // more damage and walks at half its pace of one unit a second.
  EXPECT_EQ(world.Strike(monster, HitOf(100, {Ice})), 125);
  world.RunFor(1.9f);
  EXPECT_NEAR(monster->Owner().Position().z, 15 - 2.9f / 2, 0.03);
  EXPECT_EQ(world.Strike(monster, HitOf(100)), 125) << "Plain ice does not weaken strong ice";
  world.RunFor(0.2f);
  EXPECT_EQ(monster->AnimatorSpeed(), 1);
  EXPECT_FALSE(Shows(monster, DebuffEff::kIce));
}

TEST(StatusEffects, ThePaceFollowsWhateverColdIsLeft) {
  struct Case {
    int iceSeconds;
    std::vector<float> paces;  // After half a second, and each second from then on.
  };
  for (const auto& [iceSeconds, paces] : {Case{1, {0, 0, 1}}, Case{3, {0, 0, 0.5f, 1}}}) {
    BattleWorld world;
    SetLevelValue(Ice, iceSeconds);
    SetLevelValue(IceMax, 100);
    const auto monster = world.Place(0, 15);
    monster->BeAttacked(HitOf(1, {IceMax}));
    EXPECT_TRUE(Shows(monster, DebuffEff::kFreeze));
    // The first hit was sure to freeze. With the chance at zero, the second puts ice on without
    // renewing the freeze.
    SetLevelValue(IceMax, 0);
    monster->BeAttacked(HitOf(1, {IceMax}));

    world.RunFor(0.5f);
    // Read at 0.5, 1.5, 2.5 and 3.5 s. The freeze ends at 2 s: ice of 1 s is over by then and the
    // full pace returns at once, while ice of 3 s still leaves half the pace at 2.5 s.
    for (const float pace : paces) {
      EXPECT_EQ(monster->AnimatorSpeed(), pace) << "with ice of " << iceSeconds << " s";
      world.RunFor(1);
    }
  }
}

// A burn lasts 3 s, ice and a freeze 2 s, and a layer of poison 5 s.
TEST(StatusEffects, EachShowsItsLookForAsLongAsItLasts) {
  struct Case {
    BulletType type;
    int visual;
    float seconds;
  };
  for (const auto [type, visual, seconds] : {Case{Fire, DebuffEff::kBurning, 3},
                                             {Ice, DebuffEff::kIce, 2},
                                             {IceMax, DebuffEff::kFreeze, 2},
                                             {Poison, DebuffEff::kPoison, 5}}) {
    SCOPED_TRACE(ToText(type));
    BattleWorld world;
    SetLevelValue(Ice, 2);
    SetLevelValue(IceMax, 100);
    SetLevelValue(Poison, 1);
    const auto monster = world.Place(0, 10);
    monster->BeAttacked(HitOf(100, {type}));
    world.RunFor(seconds - 0.1f);
    EXPECT_TRUE(Shows(monster, visual));
    world.RunFor(0.2f);
    EXPECT_FALSE(Shows(monster, visual));
  }
}

// Whichever came first, strong ice makes the monster as weak as it can, and may freeze it.
TEST(StatusEffects, StrongIceTakesOverFromPlainIce) {
  struct Case {
    std::vector<BulletType> hits;
    int struck;
    bool frozen;
  };
  // Plain ice adds 15% to the damage taken, and a second plain hit does not add to that. Strong
  // ice adds 25% in either order.
  for (const auto& [hits, struck, frozen] :
       {Case{{Ice, Ice}, 115, false}, {{Ice, IceMax}, 125, true}, {{IceMax, Ice}, 125, true}}) {
    SCOPED_TRACE(ToText(hits.front()));
    BattleWorld world;
    SetLevelValue(IceMax, 100);
    const auto monster = world.Place(0, 10);
    for (const BulletType hit : hits) monster->BeAttacked(HitOf(1, {hit}));
    EXPECT_EQ(world.Strike(monster, HitOf(100)), struck);
    EXPECT_EQ(Shows(monster, DebuffEff::kFreeze), frozen);
  }
}

TEST(StatusEffects, WorkWithoutTableRowsOrVisualsAndRestDuringAPause) {
  BattleWorld world;
  EditSkillRows([](std::vector<SkillBallInfo>& rows) { rows.clear(); });
  // Emptied before the monster is placed, so that it is created without any effect visuals.
  world.Spawner().DebuffEff = {};
  const auto monster = world.Place(0, 15);
  monster->BeAttacked(HitOf(100, {Fire, IceMax, PoisonMax}));
  // Without a table row, default values apply. Six layers are more than plain poison's limit of
  // five, so the strong limit holds here too.
  EXPECT_EQ(Layers(monster), 6);

  world.Game().GameChangePause(true);
  // Three seconds would outlast the 2 s of ice. Since the pace is still halved 1.1 s after the
  // pause and is back to full at 2.1 s, the pause used up none of that time.
  world.RunFor(3);
  EXPECT_THAT(ShownNumbers(), IsEmpty());
  world.Game().GameChangePause(false);

  world.RunFor(1.1f);
  EXPECT_THAT(ShownNumbers(), testing::Contains(5));
  EXPECT_EQ(monster->AnimatorSpeed(), 0.5f);
  world.RunFor(1);
  EXPECT_EQ(monster->AnimatorSpeed(), 1);
}

}  // namespace
}  // namespace Quarrow
