/*
 * Strikes placed monsters with balls of chosen types and compares the health that each monster
 * lost with numbers worked out by hand. Most tests fix a type's level value first, then call Hits
 * on a ball that hovers out of the way, so flight plays no part. Some effects land within the hit
 * itself, while chains, beams and storms need the battle to run on before their damage shows.
 * Effects that depend on chance are either forced with a value of 100 or counted over many hits
 * and held to a wide range.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle_probes.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/skills/ball_hit.h"
#include "support/game/ball_world.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Monsters = std::vector<Ref<Monster>>;

// Keeps the order of the cells, so a monster's index here is also its index in what Losses
// returns. A cell's second number is the distance up the lane.
Monsters PlaceAll(std::initializer_list<Vec2> cells) {
  Monsters monsters;
  for (const Vec2& cell : cells) monsters.push_back(BallWorld::Place(cell.x, cell.y));
  return monsters;
}

// In play, and out of everything's way.
Ref<BaseBullet> Hovering(const std::vector<BulletType>& types, int level = 1) {
  return BallWorld::Launch(BallWorld::Give(types, level), {0, 2}, {0, 0});
}

int Bolts() { return Count(FindAll<LightningLine>()); }

TEST(BallHit, ACritBallMultipliesOneHitInFive) {
  BallWorld battle;
  // The value is a percentage of the attack: 150 turns a plain 100 into 150.
  SetLevelValue(Crit, 150);
  const std::vector<int> hits = Hits(Hovering({Crit}), battle.Place(0, 8), 300);
  EXPECT_THAT(hits, Each(AnyOf(100, 150)));
  // At a chance of 0.2, 300 hits give 60 critical ones on average. The margin of 20 is nearly
  // three standard deviations of about 7.
  EXPECT_NEAR(std::ranges::count(hits, 150), 60, 20);
}

TEST(BallHit, ACriticalHitNeverDealsLessThanAPlainOne) {
  // At this level the hero adds a chance of 0.25 but a multiplier of 0, so a critical hit would
  // deal nothing if the attack were not the least it can deal.
  BallWorld battle({.hero = 2, .heroLevel = 1});
  EXPECT_THAT(Hits(Hovering({Normal}), battle.Place(0, 8), 50), Each(100));
}

// The chance and the multiplier add up from 0; only the hit itself deals at least its attack.
TEST(BallHit, CriticalStatsAddUpFromNothing) {
  struct Case {
    BulletType type;
    int heroLevel;
    float crit, critMultiplier;
  };
  // A plain ball brings no critical stats of its own, so its rows show the hero's part alone. The
  // Crit ball at hero level 0 shows the ball's part, with the value of 150 read as 1.5.
  for (const auto& [type, heroLevel, crit, critMultiplier] :
       {Case{Crit, 0, 0.2f, 1.5f}, Case{Crit, 5, 0.2f, 2}, Case{Normal, 1, 0.25f, 0},
        Case{Normal, 3, 0.75f, 1}, Case{Normal, 15, 0.9f, 2.5f}}) {
    BallWorld battle({.hero = 2, .heroLevel = heroLevel});
    SetLevelValue(Crit, 150);
    const BallHit hit(*Hovering({type}));
    const CriticalStats stats = hit.ApplyHeroCriticalBonuses(hit.CalculateCriticalStats());
    EXPECT_FLOAT_EQ(stats.crit, crit) << EnumName(type) << " at hero level " << heroLevel;
    EXPECT_FLOAT_EQ(stats.critMultiplier, critMultiplier)
        << EnumName(type) << " at hero level " << heroLevel;
  }
}

TEST(BallHit, AHealBallRestoresATwentiethByChance) {
  BallWorld battle;
  const Ref<Monster> monster = battle.Place(0, 8);
  // Leaves 500 of 1000, so there is room to heal. A twentieth of the full 1000 is the 50 expected
  // below.
  battle.TheHero().ChangeHP(-500);
  Hits(Hovering({Heal}), monster, 20);
  EXPECT_EQ(battle.TheHero().CurHP(), 500);

  // The value is the chance in percent, so a single hit is now certain to heal.
  SetLevelValue(Heal, 100);
  Hits(Hovering({Heal}), monster, 1);
  EXPECT_EQ(battle.TheHero().CurHP(), 550);
  EXPECT_TRUE(Object::Find("HealEff"));
}

TEST(BallHit, ASplitBallDealsItsShareAndReleasesOneCloneAShot) {
  BallWorld battle;
  SetLevelValue(BulletType::Split, 50);
  const Ref<Monster> monster = battle.Place(0, 8);
  // The attack is 100 at level 1 and grows by 10 a level, so it is 120 here. The value of 50
  // percent makes that 60 a hit, for the clone as well.
  const Ref<BaseBullet> ball = Hovering({BulletType::Split, Speed}, 3);
  EXPECT_THAT(Hits(ball, monster, 2), ElementsAre(60, 60));
  ASSERT_EQ(ShootManager::GetBulletCount(), 2);

  const Ref<BaseBullet> clone = FindAll<BaseBullet>().back();
  EXPECT_TRUE(clone->isSplitBullet);
  EXPECT_EQ(clone->Owner().ChildCount(), ball->Owner().ChildCount());
  EXPECT_FLOAT_EQ(clone->Owner().LocalScale().x, ball->bulletScale * 0.6f);
  EXPECT_FLOAT_EQ(clone->addSpeedValue, 2.1f);
  EXPECT_NEAR(glm::length(clone->moveDir), 1, 1e-5f);
  EXPECT_EQ(clone->moveDir.y, 0);
  EXPECT_THAT(Hits(clone, monster, 1), ElementsAre(60));
  // The clone's own hit releases nothing, or each clone would bring forth another.
  EXPECT_EQ(ShootManager::GetBulletCount(), 2);

  // Stands for the start of a new shot, after which the ball may release a clone again.
  ball->RefreshAllState();
  Hits(ball, monster, 1);
  EXPECT_EQ(ShootManager::GetBulletCount(), 3);
}

TEST(BallHit, ABlastDealsDoubleToAllNearbyAndTheStruckMonsterToo) {
  BallWorld battle;
  SetLevelValue(FireMax, 100);
  // The second monster is about 1.41 away, inside the blast's radius of 1.5, and the third is
  // outside. The struck one loses 100 to the ball and 200 to the blast.
  const Monsters monsters = PlaceAll({{0, 8}, {1, 9}, {3, 8}});
  Hits(Hovering({FireMax}), monsters[0], 1);
  EXPECT_THAT(Losses(monsters), ElementsAre(300, 200, 0));
  EXPECT_TRUE(Object::Find("BoomEff"));
  battle.RunFor(2.1f);
  EXPECT_FALSE(Object::Find("BoomEff"));
}

TEST(BallHit, StrongIceHitsTwiceOneTimeInFive) {
  BallWorld battle;
  const Ref<Monster> monster = battle.Place(0, 8);
  const Ref<BaseBullet> ball = Hovering({IceMax});
  Hits(ball, monster, 1);  // From here on the monster is iced, and takes a quarter more.
  const std::vector<int> hits = Hits(ball, monster, 300);
  // A quarter more makes 125 of the plain 100, and two such hits at once make 250.
  EXPECT_THAT(hits, Each(AnyOf(125, 250)));
  EXPECT_NEAR(std::ranges::count(hits, 250), 60, 20);
}

TEST(BallHit, PoisonSpreadsToSoManyNeighboursThatHaveNoneYet) {
  BallWorld battle;
  SetLevelValue(PoisonMax, 2);
  const Ref<Monster> struck = battle.Place(0, 8), distant = battle.Place(4, 8);
  const Monsters neighbours = PlaceAll({{1, 8}, {-1, 8}, {0, 9}});
  const Ref<BaseBullet> ball = Hovering({PoisonMax});

  Hits(ball, struck, 1);
  EXPECT_THAT(Losses(neighbours), UnorderedElementsAre(100, 100, 0));
  // Two more hits could reach four neighbours, but just one is left without poison. The other two
  // must not be hurt again, so all three end at 100.
  Hits(ball, struck, 2);
  EXPECT_THAT(Losses(neighbours), Each(100));
  EXPECT_EQ(battle.Lost(distant), 0);
}

TEST(ElectricChain, HopsAsOftenAsTheBallAllowsAndThenHurtsAllItReached) {
  struct Case {
    BulletType type;
    int level, value;
    std::vector<int> losses;
  };
  // For Electric the value is the share of the attack in percent, and the level sets the hops: at
  // level 5, half of 140 is 70 for each of two monsters. For ElectricMax the value is the number
  // of hops, each at full damage.
  for (const auto& [type, level, value, losses] : {Case{Electric, 1, 40, {100, 40, 0, 0, 0}},
                                                   {Electric, 5, 50, {140, 70, 70, 0, 0}},
                                                   {ElectricMax, 1, 3, {100, 100, 100, 100, 0}}}) {
    BallWorld battle;
    SetLevelValue(type, value);
    // The monsters stand 1 apart, so at this range a hop cannot skip one and the chain's path is
    // known.
    battle.Skills().electricCheckRange = 1;
    const Monsters line = PlaceAll({{0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}});
    Hits(Hovering({type}, level), line[0], 1);
    line[0]->Owner().SetActive(false);  // Or the second hop might lead back to it.

    battle.RunFor(0.15f);
    EXPECT_EQ(Bolts(), 1);
    // The first bolt is already drawn, but damage waits until the chain has ended.
    EXPECT_EQ(battle.Lost(line[1]), 0);
    battle.RunFor(0.8f);
    EXPECT_EQ(Losses(line), losses);
    EXPECT_EQ(Bolts(), 0);
  }
}

TEST(ElectricChain, EndsHarmlesslyWhenTheBattleHalts) {
  BallWorld battle;
  const Monsters pair = PlaceAll({{0, 8}, {0, 9}});
  battle.Skills().ElectricAroundMonster(pair[0], 1, HitOf(100));
  battle.Game().GameChangePause(true);
  battle.RunFor(0.3f);
  EXPECT_THAT(Losses(pair), Each(0));
  EXPECT_EQ(Bolts(), 0);
}

TEST(ElectricChain, StopsAtAMonsterThatDiesAndHurtsThoseBefore) {
  BallWorld battle;
  battle.Skills().electricCheckRange = 1;
  const Monsters line = PlaceAll({{0, 8}, {0, 9}, {0, 10}, {0, 11}});
  battle.Skills().ElectricAroundMonster(line[0], 3, HitOf(100));
  line[0]->Owner().SetActive(false);
  battle.RunFor(0.3f);
  // The chain has a hop left when this monster dies. The one before it still takes its damage, and
  // the one after it is not reached.
  line[2]->BeKilled();
  battle.RunFor(0.6f);
  EXPECT_THAT(Losses({line[1], line[3]}), ElementsAre(100, 0));
}

// The storm reaches monsters whose bodies come within 2 of its centre.
TEST(Thunderstorm, StrikesAllBelowItTenTimesAndClearsAway) {
  BallWorld battle;
  const Monsters monsters = PlaceAll({{0, 8}, {1, 9}, {2.4f, 8}, {-2.7f, 8}});
  battle.Skills().StartRoutine(battle.Skills().CreateThunderstorm({0, 0, 8}, HitOf(100)));
  // The first strike falls as the routine starts, before any time has passed. It deals 30 percent
  // of 100, so ten strikes add up to 300.
  EXPECT_THAT(Losses(monsters), ElementsAre(30, 30, 30, 0));
  battle.RunFor(5.5f);
  EXPECT_THAT(Losses(monsters), ElementsAre(300, 300, 300, 0));
  EXPECT_EQ(Bolts(), 0);
}

TEST(Laser, WeakensWithDistanceAndCompletesEvenInAPause) {
  BallWorld battle;
  const Monsters line = PlaceAll({{0, 8}, {0, 9}, {0, 6}, {0, 11}, {0, 4}, {0, 18}, {3, 8}});
  battle.Skills().ShootLaserMonster(line[0], /*max=*/false, HitOf(100));
  battle.Game().GameChangePause(true);
  battle.RunFor(0.25f);
  EXPECT_THAT(Losses(line), Each(0));
  battle.RunFor(0.35f);
  // Each target takes 0.85 of the one before it, with fractions dropped: 100, 85, 72.25, 61.4 and
  // so on. What counts is the order by distance from the struck monster, not the distance itself,
  // so the one at z 18 is just one stage below the one at z 4. The last monster stands beside the
  // beam.
  EXPECT_THAT(Losses(line), ElementsAre(100, 85, 72, 61, 52, 44, 0));
  EXPECT_FALSE(Object::Find("Laser"));
}

// Each target takes less than the one before it, but never less than a twentieth of the first.
TEST(Laser, FallsOffNoFurtherThanAFloor) {
  BallWorld battle;
  const Ref<Monster> struck = battle.Place(0, 8);
  Monsters crowd;
  for (int z = 1; z <= 19; ++z) {
    if (z != 8) crowd.push_back(battle.Place(0, z));
  }
  for (const int x : {-4, -3, -2, -1, 1, 2, 3, 4}) crowd.push_back(battle.Place(x, 8));
  battle.Skills().ShootLaserMonster(struck, /*max=*/true, HitOf(100));
  battle.RunFor(0.35f);

  std::vector<int> losses = Losses(crowd);
  std::ranges::sort(losses, std::greater());
  EXPECT_EQ(battle.Lost(struck), 100);
  EXPECT_EQ(losses.front(), 85);
  EXPECT_THAT(losses, Each(testing::Ge(5)));
  // With 26 others in the two beams, the falloff alone would drop to 4.56 at the 19th. The weakest
  // four therefore show the floor of 5.
  EXPECT_THAT(std::vector(losses.end() - 4, losses.end()), Each(5));
}

TEST(Laser, ALaserBallsBeamsDealItsLevelValueInPercent) {
  BallWorld battle;
  SetLevelValue(Laser, 40);
  const Ref<Monster> struck = battle.Place(0, 8), behind = battle.Place(0, 10);
  Hits(Hovering({Laser}), struck, 1);
  battle.RunFor(0.35f);
  // The struck monster takes the ball's 100 and the beam's 40. The one behind it takes 0.85 of the
  // beam, which is 34.
  EXPECT_THAT(Losses({struck, behind}), ElementsAre(100 + 40, 34));
}

TEST(Laser, CrossesTheLaneSometimesFromLevelThreeAndAlwaysFromFive) {
  struct Case {
    int level, fewest, most;
  };
  BallWorld battle;
  SetLevelValue(Laser, 100);
  const Ref<Monster> struck = battle.Place(0, 8);
  for (const auto [level, fewest, most] : {Case{2, 0, 0}, {3, 10, 30}, {5, 40, 40}}) {
    const int before = Count(FindAll<LineRenderer>());
    Hits(battle.Give({Laser}, level), struck, 40);
    // A beam is drawn with two lines, and each of the 40 hits fires one along the lane. What
    // remains are the beams across it: at level 5, 160 new lines make 80 beams, 40 of them
    // crossing. No time passes between the hits, so no beam fades before it is counted.
    const int crossing = (Count(FindAll<LineRenderer>()) - before) / 2 - 40;
    EXPECT_GE(crossing, fewest) << level;
    EXPECT_LE(crossing, most) << level;
  }
}

TEST(CritChain, StrikesThreeNeighboursAtMostEveryTwoSecondsAcrossAllBalls) {
  BallWorld battle({.hero = 2, .heroLevel = 12});
  battle.TheHero().IsDeadlyStrike = false;
  const Ref<Monster> struck = battle.Place(0, 8);
  const Monsters around = PlaceAll({{1, 8}, {-1, 8}, {0, 9}, {0, 7}, {1, 9}});
  // Lets the wait between chains run out first, so the test does not depend on how a new battle
  // starts it.
  battle.RunFor(2);

  Hits(Hovering({Normal}), struck, 5);
  // A second ball strikes with no time in between. If each ball kept its own wait, this would
  // start another chain and the losses below would be higher.
  Hits(Hovering({Normal}), struck, 5);
  battle.RunFor(0.2f);
  EXPECT_THAT(Losses(around), UnorderedElementsAre(400, 400, 400, 0, 0));

  battle.RunFor(2);
  Hits(Hovering({Normal}), struck, 5);
  EXPECT_EQ(Bolts(), 3);
  battle.Game().GameChangePause(true);
  battle.RunFor(0.2f);
  // The pause comes before the second chain's strikes land, so the losses are still those of the
  // first.
  EXPECT_THAT(Losses(around), Each(AnyOf(400, 0)));
  EXPECT_EQ(Bolts(), 0);
}

TEST(CritChain, WaitsTwoSecondsAfterTheLastOne) {
  // Both times are long enough for the first chain's bolts to vanish, so the bolts counted at the
  // end belong to a second chain.
  for (const auto& [seconds, bolts] : {std::pair{1.5f, 0}, {2.1f, 3}}) {
    BallWorld battle({.hero = 2, .heroLevel = 12});
    battle.TheHero().IsDeadlyStrike = false;
    const Ref<Monster> struck = battle.Place(0, 8);
    PlaceAll({{1, 8}, {-1, 8}, {0, 9}});
    battle.RunFor(2);
    Hits(Hovering({Normal}), struck, 5);
    ASSERT_EQ(Bolts(), 3);
    battle.RunFor(seconds);
    Hits(Hovering({Normal}), struck, 5);
    EXPECT_EQ(Bolts(), bolts) << seconds << " s later";
  }
}

// A split ball's share is taken of its attack before the hero's bonus multiplies it.
TEST(BallHit, TheSplitShareComesBeforeTheHerosBonus) {
  struct Case {
    int hero, heroLevel, value, hit;
  };
  // The share is 45 percent of 110, or 49.5, which is rounded to 50. Doubled afterwards for hero 1
  // it gives 100, while doubling the attack first would give 99.
  for (const auto [hero, heroLevel, value, hit] : {Case{3, 15, 45, 50}, {1, 12, 45, 100}}) {
    BallWorld battle({.hero = hero, .heroLevel = heroLevel});
    SetLevelValue(BulletType::Split, value);
    const Ref<BaseBullet> ball = Hovering({BulletType::Split, Speed}, 2);
    ASSERT_EQ(ball->attack, 110);
    EXPECT_THAT(Hits(ball, battle.Place(0, 8), 1), ElementsAre(hit)) << "hero " << hero;
  }
}

// The blast and the spread reach monsters whose bodies come within 1.5 and 2 of the struck one.
TEST(BallHit, BlastsAndSpreadsReachNoFurtherThanTheirRadius) {
  struct Case {
    BulletType type;
    int value;
    float near, far;
  };
  // Each near monster stands 0.4 beyond the radius and is reached by its body, while each far one
  // stands 0.7 beyond it. The value of 5 for the spread exceeds the number of neighbours, so only
  // distance can leave one out.
  for (const auto [type, value, near, far] :
       {Case{FireMax, 100, 1.9f, 2.2f}, {PoisonMax, 5, 2.4f, 2.7f}}) {
    BallWorld battle;
    SetLevelValue(type, value);
    const Ref<Monster> struck = battle.Place(0, 8);
    const Monsters others = PlaceAll({{near, 8}, {-far, 8}});
    Hits(Hovering({type}), struck, 1);
    EXPECT_GT(battle.Lost(others[0]), 0) << EnumName(type);
    EXPECT_EQ(battle.Lost(others[1]), 0) << EnumName(type);
  }
}

// Evolved types whose rows are missing blast on 8 hits in 100, chain 3 hops and spread to 3.
TEST(BallHit, EvolvedBallsWithoutTheirRowsActOnDefaults) {
  // Removes the type's row before the ball is made, since making it is what looks the row up. The
  // error this logs is expected and is taken here.
  const auto withoutRow = [](BallWorld& battle, BulletType type) {
    EditSkillRows([&](std::vector<SkillBallInfo>& rows) {
      std::erase_if(rows, [&](const SkillBallInfo& row) { return row.Type == EnumName(type); });
    });
    const Ref<BaseBullet> ball = Hovering({type});
    EXPECT_THAT(battle.TakeErrors(), ElementsAre(Format("无法找到类型 {0} 的技能信息", type)));
    ball->attack = 100;  // Without a row it has none, and its skills would deal nothing to see.
    return ball;
  };
  {
    BallWorld battle;
    constexpr int kHealth = 1'000'000'000;
    const Ref<Monster> struck = battle.Place(0, 8, kHealth),
                       neighbour = battle.Place(1, 8, kHealth);
    Hits(withoutRow(battle, FireMax), struck, 500);
    // Each blast costs the neighbour 200, so the division gives the number of blasts, and 8 in 100
    // of 500 hits are 40.
    EXPECT_NEAR((kHealth - neighbour->Stats().HP) / 200, 40, 15);
  }
  {
    BallWorld battle;
    battle.Skills().electricCheckRange = 1;
    const Monsters line = PlaceAll({{0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}});
    Hits(withoutRow(battle, ElectricMax), line[0], 1);
    line[0]->Owner().SetActive(false);
    battle.RunFor(1);
    EXPECT_THAT(Losses(line), ElementsAre(100, 100, 100, 100, 0));
  }
  {
    BallWorld battle;
    const Ref<Monster> struck = battle.Place(0, 8);
    const Monsters around = PlaceAll({{1, 8}, {-1, 8}, {0, 9}, {0, 7}, {1, 9}});
    Hits(withoutRow(battle, PoisonMax), struck, 1);
    EXPECT_EQ(std::ranges::count(Losses(around), 100), 3);
  }
}

// A plain ball at level 12 of the marksman has a critical chance of 0.9; the chain's strikes roll
// at twice the ball's chance, so each of them is critical.
TEST(CritChain, StrikesRollAtTwiceTheBallsCriticalChance) {
  BallWorld battle({.hero = 2, .heroLevel = 12});
  battle.TheHero().IsDeadlyStrike = false;
  const Ref<Monster> struck = battle.Place(0, 8);
  const Monsters around = PlaceAll({{1, 8}, {-1, 8}, {0, 9}});
  const Ref<BaseBullet> ball = Hovering({Normal});
  std::vector<int> strikes;
  // Sixty strikes in all. At the ball's own chance of 0.9 they would all be critical only about
  // once in 550 runs, so a chance that was not doubled would be noticed.
  for (int chain = 0; chain < 20; ++chain) {
    battle.RunFor(2);
    const std::vector<int> before = Losses(around);
    Hits(ball, struck, 5);
    battle.RunFor(0.2f);
    // The difference leaves just this round's strike. A round without a chain would add zeros and
    // fail the check below.
    for (int i = 0; i < Count(around); ++i) strikes.push_back(battle.Lost(around[i]) - before[i]);
  }
  constexpr int kCriticalStrike = 2 * 2 * BallWorld::kHeroAttack;  // Twice the attack, times 2.
  EXPECT_THAT(strikes, Each(kCriticalStrike));
}

}  // namespace
}  // namespace Quarrow
