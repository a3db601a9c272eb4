/*
 * Runs a simulated battle on a step-by-step clock and checks how balls are queued, aimed, fired,
 * collected and offered as choices. The firing tests build a world with shooting switched on,
 * press the pointer at projected lane points and let time pass until a ball has left the queue.
 * The inventory and pool tests leave shooting off and call the shoot manager directly, as only its
 * bookkeeping matters there. The helpers reach the shooter through static access to the current
 * world, so a world must be alive when they are called.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/lists.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/services/event_center.h"
#include "support/game/ball_world.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

// Projects a point 0.5 above the floor to the pixel that shows it, so that tests can name aims in
// lane units. The aim line is expected at the same height, so a press on that pixel aims back at
// the same x and z.
Vec2 OnScreen(float x, float z) { return Vec2(Camera::Main()->WorldToScreenPoint({x, 0.5f, z})); }
LineRenderer& AimLine() { return *BallWorld::Shooter().Owner().Get<LineRenderer>(); }

void RemoveAllBalls() {
  // The loop ends only because RemoveBullet shortens the list that AllBullets reports.
  ShootManager& shooter = BallWorld::Shooter();
  while (!shooter.AllBullets().empty()) shooter.RemoveBullet(shooter.AllBullets().back());
}

Vec3 NextShot(BallWorld& battle) {
  // Emptying the queue first makes the ball given next the only one that can leave, so its
  // direction shows the aim at this moment. The call moves the world on by up to 2 s.
  RemoveAllBalls();
  const Ref<BaseBullet> ball = battle.Give({Normal});
  EXPECT_TRUE(battle.RunUntil([&] { return !battle.IsQueued(ball); }, 2));
  return ball->moveDir;
}

TEST(Shooter, FiresTheQueueInOrderAtItsInterval) {
  BallWorld battle({.shooting = true});
  ShootManager& shooter = battle.Shooter();
  // A copy of the list, so that balls[0] and balls[1] go on meaning the first two balls however
  // the manager rearranges its own list.
  const auto balls = shooter.AllBullets();
  ASSERT_EQ(Count(balls), shooter.startBulletNums);

  battle.Step();
  EXPECT_FALSE(battle.IsQueued(balls[0]));
  EXPECT_EQ(balls[0]->moveDir, kForward);
  // Stops about 0.04 s before the second shot is due, which is what the pause below has to
  // preserve.
  battle.RunFor(shooter.GetCurrentShootDelay() - 0.04f);
  EXPECT_TRUE(battle.IsQueued(balls[1]));

  // Half a second without control must not count towards the interval. If it did, the second ball
  // would leave in the very first step after control returns; instead the last 0.04 s still have
  // to pass.
  shooter.SetCanControl(false);
  battle.RunFor(0.5f);
  shooter.SetCanControl(true);
  battle.Step();
  EXPECT_TRUE(battle.IsQueued(balls[1]));
  battle.RunFor(0.06f);
  EXPECT_FALSE(battle.IsQueued(balls[1]));
  EXPECT_EQ(ShootManager::GetBulletCount(), 2);
}

TEST(Shooter, AimsWhereThePointerIsHeldAndKeepsThatAimAfterwards) {
  BallWorld battle({.shooting = true});
  EXPECT_TRUE(AimLine().IsEnabled());
  battle.Press(OnScreen(-1, 5));
  battle.MoveTo(OnScreen(3, 4));
  battle.Release();
  EXPECT_FALSE(AimLine().IsEnabled());

  // With the pointer released, this move must not change the aim, which stays on (3, 4). That
  // point is 5 units from the origin, so the direction is (3/5, 0, 4/5) = (0.6, 0, 0.8).
  battle.MoveTo(OnScreen(-2, 9));
  const Vec3 aim{0.6f, 0, 0.8f};
  EXPECT_THAT(NextShot(battle), IsNear(aim));
  EXPECT_THAT(battle.TheHero().Owner().Forward(), IsNear(aim));

  battle.Press(OnScreen(0, 5));
  EXPECT_TRUE(AimLine().IsEnabled());
}

TEST(Shooter, AimingAtTheShootingPointKeepsThePreviousDirection) {
  BallWorld battle({.shooting = true});
  battle.Press(OnScreen(3, 4));
  battle.Release();

  // No pixel is that exact, so the shooting point goes to the aim.
  Object& shootPos = *battle.Shooter().shootPos;
  const Ray ray = Camera::Main()->ScreenPointToRay(OnScreen(3, 4));
  // Follows the pixel's ray to the plane y = 0.5, where the aim lies. With the shooting point on
  // that very spot the direction between them has no length, so the earlier one has to be kept.
  const Vec3 aimPoint = ray.origin + (0.5f - ray.origin.y) / ray.direction.y * ray.direction;
  shootPos.SetPosition(aimPoint);
  EXPECT_THAT(NextShot(battle), IsNear(Vec3(0.6f, 0, 0.8f)));
}

TEST(Shooter, TheAimLineReflectsUntilItsLengthOrItsCastsRunOut) {
  BallWorld battle({.shooting = true});
  battle.Shooter().length = 10;
  battle.Press(OnScreen(3, 4));
  // The line leaves along (0.6, 0.8) and meets the side wall at x = 4.5 after 7.5 units, at z = 6.
  // The 2.5 units left run back by 1.5 in x and on by 2 in z, to (3, 8).
  EXPECT_THAT(AimLine().points, ElementsAre(IsNear(Vec3(0, 0.5f, 0)), IsNear(Vec3(4.5f, 0.5f, 6)),
                                            IsNear(Vec3(3, 0.5f, 8))));

  battle.Shooter().length = 1000;
  battle.Shooter().maxReflections = 2;
  // The pointer is still held, so one step redraws the line with the new limits. Length no longer
  // matters: two casts give the start and two hits, and crossing the 9 units between the walls
  // adds 12 to z, from 6 to 18.
  battle.Step();
  EXPECT_EQ(Count(AimLine().points), 3);
  EXPECT_THAT(AimLine().points.back(), IsNear(Vec3(-4.5f, 0.5f, 18)));

  // A monster in the way turns the line as a wall does.
  const Ref<Monster> monster = battle.Place(3, 4);
  battle.Step();
  const Vec3 corner = AimLine().points.at(1);
  // The line turns on the near side of the monster, before its centre at z = 4, and within one
  // unit of it.
  EXPECT_LT(corner.z, 4);
  EXPECT_LT(glm::distance(Vec3(corner.x, 0, corner.z), monster->Owner().Position()), 1);
}

TEST(Shooter, AMiniBallBringsABurstOfClonesThatNobodyOwns) {
  BallWorld battle({.shooting = true});
  RemoveAllBalls();
  const Ref<BaseBullet> mini = battle.Give({Mini}, 3);
  battle.RunFor(0.3f);

  const auto flying = FindAll<BaseBullet>();
  // The mini ball itself and five clones. The clones share its level and direction, and
  // isSplitBullet is what tells them apart.
  EXPECT_EQ(Count(flying), 6);
  float widest = 0;
  for (const Ref<BaseBullet> ball : flying) {
    EXPECT_EQ(ball->isSplitBullet, ball != mini);
    EXPECT_EQ(ball->Level(), 3);
    EXPECT_EQ(ball->moveDir, kForward);
    EXPECT_LE(std::abs(ball->Owner().Position().x), 0.7f);
    widest = std::max(widest, std::abs(ball->Owner().Position().x));
  }
  EXPECT_GT(widest, 0.35f) << "The burst spreads over the 0.7 units on either side";

  // Without control the mini ball is not fired again when it comes back, so the count in flight
  // can reach zero. The clones must then be gone and not have joined the inventory.
  battle.Shooter().SetCanControl(false);
  EXPECT_TRUE(battle.RunUntil([] { return ShootManager::GetBulletCount() == 0; }, 5));
  EXPECT_THAT(battle.Shooter().CurrentBullets(), ElementsAre(mini));
}

TEST(Shooter, ABurstEndsWhenAMixUsesItsBallUp) {
  BallWorld battle({.shooting = true});
  RemoveAllBalls();
  battle.Give({Mini}, 5);
  // One step fires the ball and starts its burst. Taking the ball away then must stop the clones
  // still to come, as the count after 0.3 s shows.
  battle.Step();
  RemoveAllBalls();
  battle.RunFor(0.3f);
  EXPECT_EQ(ShootManager::GetBulletCount(), 0);
}

TEST(Shooter, IgnoresAChoiceThatComesAfterTheBattleAndLeavesTheBusWithItsScene) {
  BallWorld battle({.shooting = true});
  battle.Game().SetCurStatus(EGameStatus::Fail);
  EventCenter::Broadcast(GameEventType::TriggerChooseCard);
  EXPECT_TRUE(battle.Shooter().CanControl());

  battle.Shooter().Owner().Destroy();
  battle.Step();
  // Back to Gaming, so that the status cannot be the reason why the event is ignored. Only a
  // shooter that left the event center on destruction passes here.
  battle.Game().SetCurStatus(EGameStatus::Gaming);
  EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::TriggerChooseCard));
}

TEST(Inventory, PicksRaiseABallUntilItEvolvesAndTakesTheBaseBallsPlace) {
  BallWorld battle;
  ShootManager& shooter = battle.Shooter();
  EXPECT_EQ(shooter.GetBulletLevel(Fire), 0);
  EXPECT_EQ(Count(shooter.GetChoosePool()), 11);

  // Fire stays on offer through levels 1 to 4. The pick that reaches 5 takes it out of the pool
  // and puts FireMax in.
  for (int level = 1; level <= 5; ++level) {
    EXPECT_THAT(shooter.GetChoosePool(), AllOf(Contains(Fire), Not(Contains(FireMax))));
    shooter.OnChooseBullet(Fire);
    EXPECT_EQ(shooter.GetBulletLevel(Fire), level);
  }
  EXPECT_EQ(Count(shooter.CanMixBullets()), 1);
  EXPECT_THAT(shooter.GetChoosePool(), AllOf(Contains(FireMax), Not(Contains(Fire))));

  shooter.OnChooseBullet(FireMax);
  EXPECT_EQ(shooter.GetBulletLevel(Fire), 0);
  EXPECT_EQ(shooter.GetBulletLevel(FireMax), 1);
  // FireMax replaced the Fire ball, so the inventory is still just one ball above the starting
  // number. With Fire back at level 0, it can be picked afresh beside FireMax.
  EXPECT_EQ(Count(shooter.CurrentBullets()), shooter.startBulletNums + 1);
  EXPECT_THAT(shooter.CanMixBullets(), IsEmpty());
  EXPECT_THAT(shooter.GetChoosePool(), AllOf(Contains(Fire), Contains(FireMax)));

  for (int level = 2; level <= 5; ++level) shooter.OnChooseBullet(FireMax);
  EXPECT_THAT(shooter.GetChoosePool(), Not(Contains(FireMax)));
}

TEST(Inventory, CountsBallsByWhatTheyCarry) {
  BallWorld battle;
  ShootManager& shooter = battle.Shooter();
  shooter.GetBullet({}, 1);
  battle.Give({Fire});
  battle.Give({FireMax});
  battle.Give({Laser, Ice});
  const Ref<BaseBullet> laser = battle.Give({Laser}, 2);

  EXPECT_EQ(shooter.GerElementBulletCount(), 3);
  // Fire and FireMax count as one kind and Ice as the other, though three balls carry them.
  EXPECT_EQ(shooter.GetElementSkillTypeCount(), 2);
  EXPECT_EQ(shooter.GetNonNormalBulletCount(), 3);
  EXPECT_EQ(shooter.GetAvailableForMixBulletCount(), 2);

  // Removal by type spares a ball below its top level, so the level 2 Laser stays. Removal by
  // reference, below, has no such condition.
  shooter.RemoveBullet(Laser);  // Not at its top level.
  EXPECT_EQ(shooter.GetBulletLevel(Laser), 2);
  shooter.RemoveBullet(laser);
  battle.Step();
  EXPECT_FALSE(laser);
  EXPECT_EQ(shooter.GetAvailableForMixBulletCount(), 1);

  battle.Give({Ice}, 3);
  battle.Give({Ice}, 2);
  EXPECT_EQ(shooter.GetBulletLevel(Ice), 2) << "The newest ball's";
}

TEST(ChoicePool, OffersAMixOfTwoMixableBallsFromTheFifthClearedWave) {
  // Seven waves, so that five cleared ones do not finish the level.
  BallWorld battle({.waves = std::vector(7, Wave(1, 1e9f))});
  ShootManager& shooter = battle.Shooter();
  battle.Give({Fire});
  const Ref<BaseBullet> second = battle.Give({Laser});
  for (int cleared = 0; cleared < 5; ++cleared) {
    EXPECT_THAT(shooter.GetChoosePool(), Not(Contains(Normal)));
    battle.Level().LevelProgressGrow();
    battle.CloseChoice();
  }
  // Normal in the pool stands for the offer of a mix. It needs two balls that can be mixed as well
  // as the five waves, so it goes again when one of the two is removed.
  EXPECT_THAT(shooter.GetChoosePool(), Contains(Normal));
  shooter.RemoveBullet(second);
  EXPECT_THAT(shooter.GetChoosePool(), Not(Contains(Normal)));
}

TEST(ChoicePool, RecommendsEachHerosOwnTypes) {
  const std::vector<std::vector<BulletType>> recommended{
      {Fire, FireMax, Ice, IceMax, Electric, ElectricMax, Poison, PoisonMax},
      {Penetrate, BulletType::Split, Speed, Mini},
      {Crit, Penetrate, Speed, Laser},
      {Poison, PoisonMax, Heal, BulletType::Split},
      {Electric, ElectricMax, Speed, Laser}};
  for (int hero = 0; hero < Count(recommended); ++hero) {
    BallWorld battle({.hero = hero});
    for (int value = 0; value < kBulletTypeCount; ++value) {
      const auto type = static_cast<BulletType>(value);
      // Compares membership both ways, so a type recommended without being in the hero's row fails
      // as well as a missing one.
      EXPECT_EQ(ShootManager::ShowRecommendObj(type), Holds(At(recommended, hero), type))
          << "Hero " << hero << ", " << EnumName(type);
    }
  }
}

TEST(ChoicePool, DrawsThreeDistinctOffersFromTheWholePool) {
  BallWorld battle;
  std::set<BulletType> seen;
  for (int draw = 0; draw < 100; ++draw) {
    const std::vector<BulletType> offers = battle.Shooter().GetShowChoose();
    EXPECT_EQ(Count(std::set(offers.begin(), offers.end())), 3);
    seen.insert(offers.begin(), offers.end());
  }
  // The set iterates in ascending order of enum value, so the pool must come in that order too. If
  // draws are even, a type among 11 is missed by all 100 draws of three about once in 10^14 runs.
  EXPECT_THAT(seen, testing::ElementsAreArray(battle.Shooter().GetChoosePool()));
  for (const BulletType type : seen) EXPECT_TRUE(ShootManager::GetElementIcon(type));
}

// The game scene sets 0.12 s between shots; the gunner's rapid fire cuts that by a quarter.
TEST(Shooter, ShotsLeaveAtTheIntervalOfTheScene) {
  constexpr float kTick = 0.001f;
  struct Case {
    int hero, heroLevel;
    float interval;
  };
  // The two rows for hero 1 pin the level at which rapid fire starts: none at 4, and 0.12 * 0.75 =
  // 0.09 s at 5.
  for (const auto [hero, heroLevel, interval] :
       {Case{3, 15, 0.12f}, {1, 4, 0.12f}, {1, 5, 0.09f}}) {
    BallWorld battle({.hero = hero, .heroLevel = heroLevel, .shooting = true});
    const auto balls = battle.Shooter().AllBullets();
    const float start = Time::Now();
    std::vector<float> shotAt;
    // Each wait gives up one second after the start, so a ball that never leaves fails the check
    // instead of hanging the test.
    for (const Ref<BaseBullet>& ball : {balls[0], balls[1]}) {
      while (battle.IsQueued(ball) && Time::Now() < start + 1) battle.Step(kTick);
      shotAt.push_back(Time::Now());
    }
    // A shot is noticed only at the end of the step in which it happens, hence a tolerance of two
    // ticks.
    EXPECT_NEAR(shotAt[1] - shotAt[0], interval, 2 * kTick)
        << "hero " << hero << " at " << heroLevel;
  }
}

}  // namespace
}  // namespace Quarrow
