// Every hero rule, measured by its effect in a battle one level before it unlocks and at that
// level.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_probes.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/services/game_data.h"
#include "support/game/battle_world.h"

namespace Quarrow {
namespace {

using enum BulletType;
using Types = std::vector<BulletType>;
using Monsters = std::vector<Ref<Monster>>;
using Measure = std::function<double(BattleWorld&)>;

// No row of the table below belongs to this hero, so he serves as the baseline for rules that hold
// from level 0.
constexpr int kHeroWithoutRules = 3;
// For a chance near 0.45 a thousand samples scatter by about 0.016, so the tolerance of 0.05 in
// the table is some three times that.
constexpr int kSamples = 1000;

ShootManager& Shooter() { return *ShootManager::Instance(); }

// It hangs still, out of everything's way.
Ref<BaseBullet> Ball(const Types& types) {
  const Ref<BaseBullet> ball = Shooter().CreateBullet(types);
  // Setting the level by hand cancels the extra level that a hero may give to new balls, so the
  // attack stays comparable between hero levels.
  ball->SetBulletLevel(1);
  ball->Owner().SetPosition({0, 0.5f, 1.5f});
  return ball;
}

// The damage of each of so many hits, in units of the ball's attack.
std::vector<double> HitsInAttacks(const Types& types, int count) {
  DamageTextMgr::Instance()->isOpenDamageText = false;
  const Ref<BaseBullet> ball = Ball(types);
  std::vector<double> hits;
  // The monster's health outlasts a thousand hits, so no hit is cut short by its death, and it
  // still fits into an int.
  for (const int hit : Hits(ball, BattleWorld::Place(0, 10, 1'000'000'000), count)) {
    hits.push_back(static_cast<double>(hit) / ball->attack);
  }
  return hits;
}

// Sorted. The Crit type's own multiplier is 2.
std::vector<double> CriticalHits(const Types& types) {
  SetLevelValue(Crit, 200);
  std::vector<double> hits = HitsInAttacks(types, kSamples);
  // A plain hit is exactly the ball's attack, so its quotient is exactly 1. What remains are the
  // crits, and their number gives the chance.
  std::erase(hits, 1.0);
  std::ranges::sort(hits);
  return hits;
}

// Far enough apart for a thunderstorm to strike one alone, and all within a chain's reach.
Monsters Crowd(int size) {
  SkillDamageManager::Instance()->electricCheckRange = 100;
  Monsters crowd;
  // Three columns at x = -4, 0 and 4, in rows 4 apart from z = 5 on. Monster 7 stands at 7 % 3 * 4
  // - 4 = 0 and 5 + 7 / 3 * 4 = 13.
  for (int i = 0; i < size; ++i) crowd.push_back(BattleWorld::Place(i % 3 * 4 - 4, 5 + i / 3 * 4));
  return crowd;
}

// Starts a chain whose hops deal the ball's whole attack, and undoes the ball's own hit.
Ref<BaseBullet> StartChain(const Monsters& crowd, BulletType type, int evolvedHops = 1) {
  SetLevelValue(Electric, 100);
  SetLevelValue(ElectricMax, evolvedHops);
  const Ref<BaseBullet> ball = Ball({type});
  ball->CollisionEvent(*crowd.front());
  // Restoring the health right after the hit leaves only the chain's damage to be counted later.
  // The first monster then shows a loss only if something strikes it again.
  crowd.front()->Init({BattleWorld::kMonsterHealth, 0});
  return ball;
}

// What the monsters that were hurt have lost, smallest first.
std::vector<int> HurtLosses(const Monsters& crowd) {
  std::vector<int> losses = Losses(crowd);
  std::erase(losses, 0);
  std::ranges::sort(losses);
  return losses;
}

double SecondsUntil(BattleWorld& world, const std::function<bool()>& done) {
  const double start = world.GetWorld().time.now;
  world.RunUntil(done, 10);
  return world.GetWorld().time.now - start;
}

// The first tick's number after a hit of 1000.
double FirstTick(BattleWorld& world, BulletType type) {
  SetLevelValue(type, 100);
  world.Place(0, 10)->BeAttacked(HitOf(1000, {type}));
  // A damage number lasts 0.8 s, so after 1.1 s the number of the hit itself is gone and the first
  // one left is the tick's.
  world.RunFor(1.1f);
  return ShownNumbers().at(0);
}

double BurnTick(BattleWorld& world) { return FirstTick(world, Fire); }
double PoisonTick(BattleWorld& world) { return FirstTick(world, Poison); }

double BurnTickWithTwoFamilies(BattleWorld& world) {
  // Fire and FireMax are one family and Ice is the second. The table expects 1850 instead of 1250,
  // which is 300 for each of the two.
  for (const BulletType type : {Fire, FireMax, Ice}) Shooter().GetBullet({type}, 1);
  return BurnTick(world);
}

double IceSeconds(BattleWorld& world) {
  SetLevelValue(Ice, 2);
  const Ref<Monster> monster = world.Place(0, 15);
  monster->BeAttacked(HitOf(1, {Ice}));
  // The ice holds as long as the animator runs at another speed than 1. The answer is rounded up
  // to a frame, hence the wider tolerance of these rows.
  return SecondsUntil(world, [&] { return monster->AnimatorSpeed() == 1; });
}

double IceAfterFire(BattleWorld& world) {
  const Ref<Monster> monster = world.Place(0, 10);
  // The fire must come first, since the measured blow is the ice that meets a burning monster.
  monster->BeAttacked(HitOf(100, {Fire}));
  return world.Strike(monster, HitOf(100, {Ice}));
}

Measure SpeedOf(const Types& types) {
  // The types are captured by value because the measure is kept in the table long after the
  // argument is gone.
  return [=](BattleWorld& world) {
    const Ref<BaseBullet> ball = Ball(types);
    ball->SetDir(kForward);
    const float startZ = ball->Owner().Position().z;
    // A ball moves only in whole steps, so the time is taken from the steps as well. The frame's
    // clock could be a fraction of a step ahead and spoil the quotient.
    const double start = world.GetWorld().time.StepTime();
    world.RunFor(0.1f);
    const double seconds = world.GetWorld().time.StepTime() - start;
    return (ball->Owner().Position().z - startZ) / seconds / ball->moveSpeed;
  };
}

Measure DamageOf(const Types& types) {
  return [=](BattleWorld&) { return HitsInAttacks(types, 1).front(); };
}

Measure CritChanceOf(const Types& types) {
  return [=](BattleWorld&) { return static_cast<double>(CriticalHits(types).size()) / kSamples; };
}

Measure CritMultiplierOf(const Types& types) {
  // The smallest crit, so a rarer and much stronger strike does not disturb the reading. With no
  // crit at all, at throws instead of returning nonsense.
  return [=](BattleWorld&) { return CriticalHits(types).at(0); };
}

double NewFireBallLevel(BattleWorld&) {
  // Level 1 is what is asked for; anything above it comes from the hero.
  Shooter().GetBullet({Fire}, 1);
  return Shooter().GetBulletLevel(Fire);
}

double SpareBalls(BattleWorld& world) {
  Shooter().SetCanControl(true);
  world.RunFor(0.1f);
  return Count(Shooter().AllBullets()) - Shooter().startBulletNums;
}

double BallsFromAPick(BattleWorld&) {
  Shooter().OnChooseBullet(Penetrate);
  return Count(Shooter().AllBullets()) - Shooter().startBulletNums;
}

double FireInterval(BattleWorld& world) {
  Shooter().SetCanControl(true);
  world.Step();
  // The step has set the shooter's delay under the hero's rule. Only then is the hero swapped, so
  // that GetCurrentShootDelay answers with the plain delay to divide by.
  GameData::SetCurHeroIndex(kHeroWithoutRules);
  return Shooter().shootDelay / Shooter().GetCurrentShootDelay();
}

double DamageAmongTwentyFiveBalls(BattleWorld&) {
  // HitsInAttacks makes the twenty-fifth ball itself.
  for (int i = 0; i < 24; ++i) Ball({Normal});
  return HitsInAttacks({Normal}, 1).front();
}

double FusionHealChance(BattleWorld& world) {
  SetLevelValue(Heal, 40);
  DamageTextMgr::Instance()->isOpenDamageText = false;
  const Ref<BaseBullet> ball = Ball({Heal, Speed});
  const Ref<Monster> monster = world.Place(0, 10);
  double heals = 0;
  for (int i = 0; i < kSamples; ++i) {
    // Puts the hero back to 1 health before each hit, so any heal shows as more than 1 and full
    // health cannot hide one.
    world.TheHero().ChangeHP(1 - world.TheHero().CurHP());
    ball->CollisionEvent(*monster);
    heals += world.TheHero().CurHP() > 1;
  }
  return heals / kSamples;
}

double PiercingShots(BattleWorld& world) {
  constexpr int kShots = 400;
  Shooter().SetCanControl(true);
  const Ref<BaseBullet> ball = Shooter().AllBullets().front();
  double piercing = 0;
  for (int i = 0; i < kShots; ++i) {
    // The same ball is loaded again for each shot, so the mark of the last shot has to be wiped
    // first. A delay of 0 makes the next step shoot.
    ball->SetCanPenetrate(false);
    Shooter().CurrentBullets() = {ball};
    Shooter().shootDelay = 0;
    world.Step();
    piercing += ball->CanPenetrate();
  }
  return piercing / kShots;
}

double WorstCritOverLeast(BattleWorld& world) {
  world.RunFor(3);
  const std::vector<double> hits = CriticalHits({Crit});
  // Dividing by the least crit removes the ordinary multiplier and leaves only what the strongest
  // strike adds to it.
  return hits.at(hits.size() - 1) / hits.at(0);
}

double CritChainVictims(BattleWorld& world) {
  Monsters neighbours;
  for (const float x : {-2, -1, 0, 1, 2}) neighbours.push_back(world.Place(x, 11));
  world.RunFor(2);
  // The target stands at z = 10, one unit in front of the neighbours, and is not counted itself.
  // Twenty hits make a crit all but certain at the chance of about 0.9 that the EagleEye row
  // expects.
  HitsInAttacks({Normal}, 20);
  world.RunFor(0.3f);
  return Count(HurtLosses(neighbours));
}

double PlagueReach(BattleWorld& world) {
  // With one monster for each unit of distance, the number poisoned is the reach itself: 3 means
  // that the plague got as far as 3 units.
  for (int distance = 1; distance <= 8; ++distance) world.Place(0, 5 + distance);
  // The carrier has 1 health, so it dies of the hit while poisoned, which is what spreads the
  // plague.
  world.Place(0, 5, 1)->BeAttacked(HitOf(1, {Poison}));
  world.Step();
  return world.Spawner().TotalPoisonedMonsterAmount();
}

double MostLayers(BattleWorld& world) {
  // A hit now asks for 100 layers, far above the highest limit in the table, so the count shows
  // the limit.
  SetLevelValue(Poison, 100);
  const Ref<Monster> monster = world.Place(0, 10);
  monster->BeAttacked(HitOf(1, {Poison}));
  return Layers(monster);
}

Measure HopsOf(BulletType type) {
  return [=](BattleWorld& world) {
    // Twelve monsters are more than the eight hops expected at most, so the size of the crowd does
    // not limit the count.
    const Monsters crowd = Crowd(12);
    StartChain(crowd, type);
    world.RunFor(1.5f);
    return Count(HurtLosses(crowd));
  };
}

double SecondsForFourHops(BattleWorld& world) {
  const Monsters crowd = Crowd(12);
  StartChain(crowd, Electric);
  // The chain's hits land together at its end, so the first loss marks the whole time: 0.8 s for
  // four hops is 0.2 s each, and 0.4 s is 0.1 s each.
  return SecondsUntil(world, [&] { return !HurtLosses(crowd).empty(); });
}

// Only storms go on hurting once the chain of eight hops is over.
double StormsOfEightHops(BattleWorld& world) {
  const Monsters crowd = Crowd(12);
  // Five hops of the ball and the three that LongChains adds make eight.
  StartChain(crowd, ElectricMax, 5);
  world.RunFor(1.5f);
  for (const Ref<Monster>& monster : crowd) monster->Init({BattleWorld::kMonsterHealth, 0});
  world.RunFor(1);
  return Count(HurtLosses(crowd));
}

double ChainDamage(BattleWorld& world) {
  const Monsters crowd = Crowd(12);
  const Ref<BaseBullet> ball = StartChain(crowd, Electric);
  world.RunFor(1.5f);
  return static_cast<double>(HurtLosses(crowd).at(0)) / ball->attack;
}

// A chain's hits land together, and are far larger than those of its storms.
double HitsOfTwelveHopsAmongEight(BattleWorld& world) {
  // Seven hops of the ball and the five extra that this hero has by level 12 make twelve among
  // eight monsters. Losses would hide a second hit on the same monster, so the numbers on show are
  // counted. Three attacks is a fitting bound because a hop deals 3.75 of them by then.
  const int large = 3 * StartChain(Crowd(8), ElectricMax, 7)->attack;
  const auto hits = [&] {
    return std::ranges::count_if(ShownNumbers(), [&](int number) { return number > large; });
  };
  world.RunUntil([&] { return hits() > 0; }, 5);
  return static_cast<double>(hits());
}

double HealthRegained(BattleWorld& world) {
  world.TheHero().ChangeHP(1 - world.TheHero().CurHP());
  world.RunFor(1.5f);
  return world.TheHero().CurHP() - 1;
}

double FireIsRecommended(BattleWorld&) { return ShootManager::ShowRecommendObj(Fire); }

// Before and after are what the measure must give one level below the rule's own and at it.
struct Rule {
  const char* name;
  int hero, level;
  Measure measure;
  double before, after;
  double tolerance = 0.01;
};

// Rows of one hero build on each other: the crit multiplier goes 2, 2.5, 3, 3.5, each result being
// the next row's start. Changing one rule's number therefore means changing the later rows that
// use the same measure.
const Rule kRules[] = {
    {"ElementalAffinity", 0, 0, BurnTick, 1000, 1250},
    {"Recommendation", 0, 0, FireIsRecommended, 0, 1},
    {"ElementalVariety", 0, 2, BurnTickWithTwoFamilies, 1250, 1850},
    {"LingeringEffects", 0, 4, IceSeconds, 2, 3, 0.05},
    {"ElementalResonance", 0, 6, IceAfterFire, 100, 300},
    {"ElementalMastery", 0, 8, BurnTick, 1250, 1450},
    {"SwiftElements", 0, 8, SpeedOf({Ice}), 1, 1.3},
    {"EnduringEffects", 0, 11, IceSeconds, 3, 3.6, 0.05},
    {"ElementalFusion", 0, 11, DamageOf({Fire, Speed}), 1, 1.5},
    {"DeepResonance", 0, 14, IceAfterFire, 300, 500},
    {"ElementalAscension", 0, 15, NewFireBallLevel, 1, 2},

    {"SpareBall", 1, 3, SpareBalls, 0, 1},
    {"BarrageSuppression", 1, 3, BallsFromAPick, 1, 3},
    {"RapidFire", 1, 5, FireInterval, 1, 0.75},
    {"FireCoverage", 1, 7, DamageAmongTwentyFiveBalls, 1, 1.2},
    {"SwiftBalls", 1, 9, SpeedOf({Normal}), 1, 1.4},
    {"FusionDamage", 1, 12, DamageOf({Fire, Speed}), 1, 2},
    {"FusionTriggerRate", 1, 12, FusionHealChance, 0.4, 0.6, 0.05},
    {"PiercingPlainBalls", 1, 15, PiercingShots, 0, 0.3, 0.08},

    {"KeenEye", 2, 1, CritChanceOf({Normal, Crit}), 0.2, 0.45, 0.05},
    {"HawkEye", 2, 3, CritChanceOf({Normal, Crit}), 0.45, 0.95, 0.05},
    {"HeavyPlainCrits", 2, 3, CritMultiplierOf({Normal, Crit}), 2, 3},
    {"SharpCrits", 2, 5, CritMultiplierOf({Crit}), 2, 2.5},
    {"FatalStrike", 2, 7, WorstCritOverLeast, 1, 4},
    {"EagleEye", 2, 9, CritChanceOf({Normal}), 0.75, 0.9, 0.05},
    {"SharperCrits", 2, 12, CritMultiplierOf({Crit}), 2.5, 3},
    {"CritChain", 2, 12, CritChainVictims, 0, 3},
    {"SharpestCrits", 2, 15, CritMultiplierOf({Crit}), 3, 3.5},

    {"PotentPoison", 4, 1, PoisonTick, 20, 30},
    {"Plague", 4, 1, PlagueReach, 0, 3},
    {"DeepPoison", 4, 2, MostLayers, 5, 10},
    {"VirulentPoison", 4, 3, PoisonTick, 30, 60},
    {"LongChains", 4, 3, HopsOf(Electric), 1, 4},
    {"QuickChains", 4, 5, SecondsForFourHops, 0.8, 0.4, 0.1},
    {"Thunderstorms", 4, 7, StormsOfEightHops, 0, 4},
    {"WidePlague", 4, 8, PlagueReach, 3, 6},
    {"HighVoltage", 4, 9, ChainDamage, 1, 1.5},
    {"Overcharge", 4, 9, SpeedOf({Normal}), 1, 1.6},
    {"TripleChain", 4, 12, HopsOf(Electric), 4, 8},
    {"ChainSurge", 4, 12, ChainDamage, 1.5, 3.75},
    {"ChainSurgeHops", 4, 12, HopsOf(ElectricMax), 4, 6},
    {"Regeneration", 4, 12, HealthRegained, 0, 30},
    {"BottomlessPoison", 4, 14, MostLayers, 10, 50},
    {"PoisonOverload", 4, 15, PoisonTick, 60, 150},
    {"ReturningChains", 4, 15, HitsOfTwelveHopsAmongEight, 8, 12},
    {"StormMastery", 4, 15, DamageOf({Speed}), 1, 1.5},
};

// The test's name is made from this output, so rule names have to be unique and consist of letters
// and digits.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

class HeroRules : public testing::TestWithParam<Rule> {};

TEST_P(HeroRules, UnlockAtTheirLevel) {
  const Rule& rule = GetParam();
  // Each call builds a battle of its own and ends it on return, so edited rows and placed monsters
  // do not carry over within the pair of measurements.
  const auto measure = [&](int hero, int level) {
    BattleWorld world({.hero = hero, .heroLevel = level});
    return rule.measure(world);
  };
  // Below level 0 there is nothing to measure, so such a rule is compared with the hero without
  // rules, even at level 15.
  const double before =
      rule.level > 0 ? measure(rule.hero, rule.level - 1) : measure(kHeroWithoutRules, 15);
  EXPECT_NEAR(before, rule.before, rule.tolerance);
  EXPECT_NEAR(measure(rule.hero, rule.level), rule.after, rule.tolerance);
}

INSTANTIATE_TEST_SUITE_P(, HeroRules, testing::ValuesIn(kRules), testing::PrintToStringParamName());

}  // namespace
}  // namespace Quarrow
