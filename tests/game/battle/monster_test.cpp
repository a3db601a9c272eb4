/*
 * Checks monsters in a running battle: how they walk and attack, what a hit costs them, and what
 * is shown and heard when they are hit or die. Most tests place monsters by column and distance,
 * strike them and compare the health lost, since that one figure holds the outcome of criticals,
 * vulnerability and hero rules. Time is run between strikes wherever a rule has a waiting time.
 * Rules that depend on chance are repeated over many strikes or many monsters.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle_probes.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/graphics/models/outlinable.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/occupied_area.h"
#include "game/battle/monsters/timed_debuffs.h"
#include "game/battle/visuals/fragments.h"
#include "support/game/battle_world.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::ElementsAre;

constexpr int kFullHealth = BattleWorld::kHeroHealth;

// The distance in front of the hero; walking makes it smaller.
float ZOf(Ref<Monster> monster) { return monster->Owner().Position().z; }

TEST(Monster, WalksUntilAnotherIsInItsWay) {
  BattleWorld world;
  world.Place(1, 10);
  const auto free = world.Place(0, 12), blocked = world.Place(1, 12), wide = world.Place(0, 13.5f);
  // The second cell reaches into column 1, where the blocked monster stops at 11, so this one has
  // to stop at 12. With its own column alone it would have walked on to 9.5.
  wide->occupiedArea->occupiedPositions = {{0, 0}, {1, 0}};
  for (const auto& monster : {free, blocked, wide}) monster->SetSpeed(1);

  world.RunFor(4);
  EXPECT_NEAR(ZOf(free), 8, 0.05);
  // Stops one cell behind the monster that stands at 10.
  EXPECT_NEAR(ZOf(blocked), 11, 0.1);
  EXPECT_NEAR(ZOf(wide), 12, 0.1);
}

TEST(Monster, StopsNearTheHeroAndLungesEveryFourSeconds) {
  BattleWorld world;
  // Half a unit from the stopping line at 3, so at speed 1 it arrives after about half a second
  // and is still walking at the first check.
  const auto monster = world.Place(3, 3.5f, 10, 70);
  monster->SetSpeed(1);
  world.RunFor(0.4f);
  EXPECT_FALSE(monster->warningObj->IsActive());

  world.RunFor(4.3f);
  EXPECT_TRUE(monster->warningObj->IsActive());
  EXPECT_NEAR(ZOf(monster), 3, 0.03);
  EXPECT_EQ(world.TheHero().CurHP(), kFullHealth);
  // The warning comes ahead of the blow: at 4.7 seconds it shows and the hero is unhurt, at 5.4
  // the blow has landed and the model is back in its place.
  world.RunFor(0.7f);
  EXPECT_EQ(world.TheHero().CurHP(), kFullHealth - 70);
  EXPECT_NEAR(glm::length(monster->model->LocalPosition()), 0, 1e-4);

  // Waits until the model has visibly left its place, so that the kill falls between the start of
  // the lunge and its blow.
  ASSERT_TRUE(world.RunUntil([&] { return monster->model->LocalPosition().z < -0.1f; }, 3.4f));
  monster->BeKilled();
  world.RunFor(1);
  EXPECT_EQ(world.TheHero().CurHP(), kFullHealth - 70) << "Killed in mid-lunge";
}

TEST(Monster, AFreezeStopsItsAttacksOnlyUnderAnAttackSlow) {
  BattleWorld world;
  // The attacks are 1, 10 and 100, so the digits of the hero's loss tell which of the three have
  // struck.
  const auto frozen = world.Place(-1, 2, 10, 1), slowed = world.Place(0, 2, 10, 10),
             both = world.Place(1, 2, 10, 100);
  for (int second = 0; second < 6; ++second) {
    // Renewed each second so that the debuffs last through all six.
    for (const auto& m : {frozen, both}) m->FindOrAddDebuff<FreezeDebuff>().InitDate(*m, 0);
    for (const auto& m : {slowed, both}) m->FindOrAddDebuff<AttackSlowDebuff>().InitDate(*m, 0);
    world.RunFor(1);
  }
  // Just the frozen monster has struck; the slowed one is late, and its 10 follows in the next 1.2
  // seconds. The one with both debuffs does not strike at all.
  EXPECT_EQ(world.TheHero().CurHP(), kFullHealth - 1);
  world.RunFor(1.2f);
  EXPECT_EQ(world.TheHero().CurHP(), kFullHealth - 11);
}

TEST(Monster, AHitIsMultipliedByItsCriticalAndThenByTheWorstVulnerability) {
  BattleWorld world;
  const auto monster = world.Place(0, 10);
  // 5 times 2.5 is 12.5, and the fraction is dropped.
  EXPECT_EQ(world.Strike(monster, {.ATK = 5, .Crit = 1, .CritMultiplier = 2.5f}), 12);
  EXPECT_THAT(ShownNumbers(), ElementsAre(12));

  EXPECT_EQ(world.Strike(monster, HitOf(100, {Ice})), 100) << "Its own ice comes after it";
  // The ice of the hit before now makes the monster take 15 percent more.
  EXPECT_EQ(world.Strike(monster, HitOf(100)), 115);
  monster->FindOrAddDebuff<FreezeDebuff>().InitDate(*monster, 0);
  // The critical doubles 100 to 200, then the freeze adds a quarter. Its 1.25 replaces the 1.15 of
  // the ice and is not multiplied with it.
  EXPECT_EQ(world.Strike(monster, {.ATK = 100, .Crit = 1, .CritMultiplier = 2}), 250);

  auto& vulnerable = monster->FindOrAddDebuff<VulnerableDebuff>();
  vulnerable.InitDate(*monster, 0);
  vulnerable.SetDamageMultiplier(2);
  // The damage is dealt as before but shows no number, so the count below stays at the four
  // earlier strikes.
  DamageTextMgr::Instance()->isOpenDamageText = false;
  EXPECT_EQ(world.Strike(monster, HitOf(100)), 200);
  EXPECT_EQ(ShownNumbers().size(), 4u);
}

TEST(Monster, ANumberTakesTheLookOfTheFirstTypeThatHasOne) {
  using Look = DamageDisplayType;
  // Types are taken in their order and those without a look are passed over: Crit gives way to
  // IceMax, while Laser comes before Fire. A critical hit overrides them all.
  const std::pair<std::vector<BulletType>, Look> cases[] = {{{}, Look::Normal},
                                                            {{Heal, Speed}, Look::Normal},
                                                            {{Crit, IceMax}, Look::Ice},
                                                            {{Laser, Fire}, Look::Laser},
                                                            {{ElectricMax}, Look::Electric}};
  for (const auto& [types, look] : cases) {
    EXPECT_EQ(Monster::DetermineDamageDisplayType(HitOf(1, types), false), look);
    EXPECT_EQ(Monster::DetermineDamageDisplayType(HitOf(1, types), true), Look::Critical);
  }
}

TEST(Monster, ResonanceNeedsAnotherElementWithinTwoSeconds) {
  BattleWorld world({.hero = kElementalist, .heroLevel = 6});
  const auto monster = world.Place(0, 10);
  EXPECT_EQ(world.Strike(monster, HitOf(10, {Fire})), 10);
  // Fire and FireMax are the same element, so there is no resonance between them.
  EXPECT_EQ(world.Strike(monster, HitOf(10, {FireMax})), 10);
  world.RunFor(1.5f);
  EXPECT_EQ(world.Strike(monster, HitOf(10, {Normal})), 10);
  // Electric meets the fire of 1.5 seconds ago and the hit is tripled. Neither the plain hit in
  // between nor the Speed listed first gets in its way.
  EXPECT_EQ(world.Strike(monster, HitOf(10, {Speed, Electric})), 30);
  world.RunFor(1.5f);
  world.Strike(monster, HitOf(10, {Normal}));
  world.RunFor(0.6f);
  // The electric hit is 2.1 seconds old by now. The plain hit 0.6 seconds ago carried no element
  // and so did not renew it.
  EXPECT_EQ(world.Strike(monster, HitOf(10, {Poison})), 10);
}

TEST(Monster, AFatalStrikeComesAtMostEveryThreeSecondsOnEachMonster) {
  BattleWorld world({.hero = kMarksman, .heroLevel = 7});
  // Counts how many of thirty critical hits in the same instant are fatal, which shows as 40 in
  // place of 10. Each has an even chance until one succeeds, and that one starts the wait, so the
  // count is 1 when the monster is ready and 0 when it is not.
  const auto fatalStrikes = [&](Ref<Monster> monster) {
    int count = 0;
    for (int i = 0; i < 30; ++i) count += world.Strike(monster, {.ATK = 10, .Crit = 1}) == 40;
    return count;
  };
  const auto first = world.Place(0, 10), second = world.Place(1, 10);
  // A newly placed monster has to wait its three seconds too.
  world.RunFor(3);
  EXPECT_EQ(fatalStrikes(first), 1);
  world.RunFor(2.9f);
  EXPECT_EQ(fatalStrikes(first), 0);
  // The wait is kept by each monster, so the strike on the first has not used up the second's.
  EXPECT_EQ(fatalStrikes(second), 1);
  world.RunFor(0.2f);
  EXPECT_EQ(fatalStrikes(first), 1);
}

// Only a critical hit can become one, and half of them do once the wait is over.
TEST(Monster, HalfOfTheCriticalHitsAreFatal) {
  BattleWorld world({.hero = kMarksman, .heroLevel = 7});
  std::vector<Ref<Monster>> monsters;
  // Ten columns from -4.5 to 4.5 and twenty rows from 10 to 29, so that no two share a place.
  for (int i = 0; i < 200; ++i) monsters.push_back(world.Place(i % 10 - 4.5f, 10 + i / 10));
  world.RunFor(3);
  int fatal = 0;
  for (const Ref<Monster>& monster : monsters) {
    EXPECT_EQ(world.Strike(monster, {.ATK = 10}), 10);
    fatal += world.Strike(monster, {.ATK = 10, .Crit = 1}) == 40;
  }
  // For 200 even chances one deviation is about 7, so 25 is more than three.
  EXPECT_NEAR(fatal, 100, 25);
}

// The quadrupled hit is a whole number, exact beyond a float's 2^24 and stopped at the top of the
// range; below the marksman's seventh level the rule leaves it alone.
TEST(Monster, AFatalStrikeQuadruplesEveryDigitAndStopsAtTheTop) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    int level, damage, struck;
  };
  // 16,777,217 is 2^24 + 1, which a float would round to 2^24, and the result would end in 64 in
  // place of 68. Four times 2^29 is 2^31, one more than an int can hold, so it stops at the
  // maximum.
  for (const auto& [level, damage, struck] : {Case{7, 16'777'217, 67'108'868},
                                              {7, 1 << 29, kMost},
                                              {7, kMost, kMost},
                                              {6, 16'777'217, 16'777'217}}) {
    BattleWorld world({.hero = kMarksman, .heroLevel = level});
    EXPECT_EQ(HeroMultiplied(kFatalStrike, damage), struck) << damage << " at level " << level;
  }

  // As a monster of full health takes it: the number shows the whole of it.
  BattleWorld world({.hero = kMarksman, .heroLevel = 7});
  std::vector<Ref<Monster>> monsters;
  // Health at the maximum, so that the loss is not cut short by what the monster has left.
  for (int i = 0; i < 10; ++i) monsters.push_back(world.Place(i - 4.5f, 10, kMost));
  world.RunFor(3);
  std::vector<int> losses;
  for (const Ref<Monster>& monster : monsters) {
    losses.push_back(world.Strike(monster, {.ATK = 1 << 29, .Crit = 1}));
  }
  // Half of the criticals remain plain, and without a multiplier of their own they cost the bare
  // 2^29. No other amount, such as a wrapped one, may appear.
  EXPECT_THAT(losses, testing::Each(testing::AnyOf(1 << 29, kMost)));
  EXPECT_THAT(losses, testing::Contains(kMost));
  EXPECT_THAT(ShownNumbers(), testing::Contains(kMost));
}

// The player hears every hit, a critical hit besides, and the hit that kills.
TEST(Monster, SoundsEachHitItsCriticalAndItsDeath) {
  struct Case {
    float crit;
    int health;
    std::vector<std::string> heard;
  };
  // A critical hit deals 10 times 2, so health 21 survives it and 20 does not; without the
  // critical the edge lies between 11 and 10.
  for (const auto& [crit, health, heard] :
       {Case{0, 11, {"Sounds/MonsterHurt"}},
        {1, 21, {"Sounds/MonsterHurt", "Sounds/Critical"}},
        {0, 10, {"Sounds/MonsterHurt", "Sounds/MonsterDeath"}},
        {1, 20, {"Sounds/MonsterHurt", "Sounds/Critical", "Sounds/MonsterDeath"}}}) {
    BattleWorld world;
    const auto monster = world.Place(0, 10, health);
    const AttackAbility hit{.ATK = 10, .Crit = crit, .CritMultiplier = 2};
    EXPECT_THAT(AudibleFrom([&] { monster->BeAttacked(hit); }), testing::ElementsAreArray(heard))
        << crit << " crit on " << health;
  }
}

TEST(Monster, ASharedEntryIsRaisedByEveryHitAndSaturates) {
  BattleWorld world({.hero = kElementalist});
  const auto monster = world.Place(0, 10);
  const AttackAbility hit = HitOf(100, {FireMax, Electric});
  monster->BeAttacked(hit);
  monster->BeAttacked(hit.Derive(1));
  // The derived hit shares its entries with the first, so both raise the same one: 100 becomes
  // 125, then 156.25, kept as 156. The electric entry stays as it was.
  EXPECT_EQ(hit.Entries()[0].Damage, 156);
  EXPECT_EQ(hit.Entries()[1].Damage, 100);

  // A hundred more quarters would go far beyond an int, so the entry must stop at the maximum and
  // not wrap.
  for (int i = 0; i < 100; ++i) monster->BeAttacked(hit.Derive(1));
  EXPECT_EQ(hit.Entries()[0].Damage, std::numeric_limits<int>::max());
  world.RunFor(1.2f);
  // The burn takes its damage from that entry, and a value that had overflowed would show here as
  // a negative number.
  EXPECT_THAT(ShownNumbers(), ElementsAre(testing::Gt(0)));
}

TEST(Monster, AHitFlashesAndFades) {
  BattleWorld world;
  const auto monster = world.Place(0, 10);
  // A reference, so the checks below read the colour as it fades.
  const Color& fill = monster->Owner().Get<Outlinable>()->fillColor;
  monster->BeAttacked(HitOf(1));
  EXPECT_EQ(fill.a, 1);
  world.RunFor(0.2f);
  EXPECT_NEAR(fill.a, 0.35, 0.05);
  world.RunFor(2.9f);
  EXPECT_EQ(fill.a, 0);
}

TEST(Monster, DiesOnceIntoAPieceOfDebrisForEachMesh) {
  BattleWorld world({.waves = {Wave(2, 99), Wave(1)}});
  const auto monster = world.Place(0, 10, 10);
  // Counted before the strikes, while the model is still whole.
  const auto pieces = monster->model->Child(0).GetAllInChildren<MeshFilter>().size();
  EXPECT_EQ(world.Strike(monster, HitOf(10)), 10);
  // The monster is already dead, so neither this strike nor the direct kill may count again. A
  // second kill would complete the wave of two and move the index on.
  EXPECT_EQ(world.Strike(monster, HitOf(10)), 0);
  monster->BeKilled();

  EXPECT_EQ(world.Level().CurWaveIndex(), 0) << "One kill of the wave's two";
  EXPECT_EQ(world.Spawner().GetAliveMonsterCount(), 0);
  EXPECT_EQ(FindAll<FragmentCube>().size(), pieces);
  for (const char* effect : {"Smoke", "GoldCoin"}) {
    const Ref<Object> shown = Object::Find(effect);
    ASSERT_TRUE(shown) << effect;
    // Effects appear at a fixed height of 0.35, at the depth of the monster's centre. The monster
    // can still be read here because its object goes with the next step.
    EXPECT_EQ(shown->Position(), Vec3(0, 0.35f, monster->center->Position().z)) << effect;
  }
  world.Step();
  EXPECT_FALSE(monster);
}

// A hit's number is sized against the hit's own attack; a status effect's tick is small and keeps
// the colour of its effect.
TEST(Monster, ShowsEachHitAndTickWithItsLook) {
  struct Case {
    AttackAbility hit;
    bool burns;
    const char* colour;
    float scale;
  };
  // Attack 10, a certain critical and a multiplier of 2: the number 20 is twice the hit's own
  // attack, which is just enough for the biggest pop.
  const AttackAbility mega{10, 1, 2};
  for (const Case& c :
       {Case{mega, false, "#fe4800", 1.1f}, {HitOf(100, {Fire}), true, "#ff0000", 0.65f}}) {
    BattleWorld world;
    const auto monster = world.Place(0, 10);
    monster->BeAttacked(c.hit);
    world.RunFor(c.burns ? 1.35f : 0.6f);  // The burn's first tick, once the hit's number is gone.
    const auto numbers = FindAll<DamageText>();
    ASSERT_EQ(Count(numbers), 1);
    EXPECT_EQ(numbers.front()->normalTMP->color, Color::FromHtml(c.colour));
    EXPECT_FLOAT_EQ(numbers.front()->Owner().LocalScale().x, c.scale);
  }
}

TEST(Monster, ASkinnedBodyCrumblesIntoEightPieces) {
  BattleWorld world;
  const auto monster = world.Place(0, 10);
  // The debris is made from the model's first child, so the skinned body has to be moved there.
  world.Spawn("SkinnedMeshRenderer: {sharedMesh: {shapes: [{box: 1}]}}", monster->model)
      ->MakeFirstSibling();
  monster->BeKilled();
  EXPECT_EQ(FindAll<FragmentCube>().size(), 8u);
}

TEST(Monster, KnockbackIsTripledByAFreeze) {
  BattleWorld world;
  const auto plain = world.Place(0, 10), frozen = world.Place(1, 10);
  frozen->FindOrAddDebuff<FreezeDebuff>().InitDate(*frozen, 0);
  plain->ApplyKnockback(1);
  frozen->ApplyKnockback(1);
  world.RunFor(0.3f);
  // Both are pushed by 1 from 10; the freeze makes it 3, and either push is over within 0.3
  // seconds.
  EXPECT_FLOAT_EQ(ZOf(plain), 11);
  EXPECT_FLOAT_EQ(ZOf(frozen), 13);
}

TEST(OccupiedArea, WarnsOfEachRepeatedCellOnce) {
  TestWorld world;
  const auto area = Object::Create("Ogre")->Add<OccupiedArea>();
  area->OnEdited();
  EXPECT_FALSE(world.Logged("[OccupiedArea]"));
  // (1,0) comes twice and (0,0) three times, yet each is named once. They are listed by first
  // appearance: (1,0) leads, although (0,0) is the first to be repeated.
  area->occupiedPositions = {{1, 0}, {0, 0}, {2, 2}, {0, 0}, {1, 0}, {0, 0}};
  area->OnEdited();
  EXPECT_EQ(world.LogLines().back().text, "[OccupiedArea] Ogre 中存在重复格子: (1,0), (0,0)");
}

}  // namespace
}  // namespace Quarrow
