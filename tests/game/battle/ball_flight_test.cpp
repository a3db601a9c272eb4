/*
 * Sends balls through a small battle and checks their round trip: out into the lane, off walls and
 * monsters, back to the hero and into the shooter's queue. A test places monsters, puts a ball in
 * flight and then moves time on by fixed steps or until a condition holds. A ball's flags and hit
 * count can outlast a shot, so several tests set them by hand to what an earlier flight would
 * leave. The last two tests tie speed to geometry, first by probing how thick the walls are, then
 * with a long run of random shots.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/battle/visuals/damage_text.h"
#include "support/game/ball_world.h"
#include "support/game/skill_rows.h"

namespace Quarrow {
namespace {

using enum BulletType;
using testing::IsEmpty;

constexpr float kSideWall = 4.5f;
constexpr float kFieldStart = -10;  // Nearer than this, a ball is called back.

// The length of one fixed step of this ball. The random shots are allowed this much overshoot,
// since a bouncing ball may end its step inside the wall.
float StepOf(const BaseBullet& ball) {
  return ball.moveSpeed * ball.addSpeedValue * Time::kFixedStep;
}

// Needs a live BallWorld with a wall within 100 units, because the ray's result is dereferenced at
// once.
float FarWall() {
  return Physics::CastRay({0, 0.5f, 0}, kForward, 100, BallWorld::Shooter().backMask)->point.z;
}

// A ball on its way home grazes the walls unturned. One that came home last time starts afresh.
TEST(BallFlight, ABounceTurnsTheBallButItsOldStepIsStillMade) {
  enum When { kFresh, kCameHomeLastShot, kHomeward };
  struct Case {
    When when;
    float dirX, x;
  };
  for (const auto [when, dirX, x] : {Case{kFresh, -0.6f, kSideWall - 0.01f},
                                     {kCameHomeLastShot, -0.6f, kSideWall - 0.01f},
                                     {kHomeward, 0.6f, 4.4f}}) {
    BallWorld battle;
    const Ref<BaseBullet> ball = battle.Give({Normal});
    ball->backToPlayer = ball->isCollision = when == kCameHomeLastShot;
    battle.Launch(ball, {4.4f, 5}, {0.6f, 0.8f});
    // Set after the launch, the flag describes the flight under way. Set before it, as above, it
    // is a leftover that the launch has to clear.
    if (when == kHomeward) ball->backToPlayer = true;
    battle.FixedSteps(1);
    SCOPED_TRACE(when);
    EXPECT_TRUE(ball->isCollision);
    EXPECT_NEAR(ball->moveDir.x, dirX, 1e-5f);
    EXPECT_NEAR(ball->moveDir.z, 0.8f, 1e-5f);
    // A ball that bounces is first put 0.01 inside the wall, at 4.49, and then still moves right
    // by 0.6 of a step, although its direction already points left. The homeward ball makes the
    // same step from its start at 4.4.
    EXPECT_NEAR(ball->Owner().Position().x, x + 0.6f * StepOf(*ball), 1e-4f);
  }
}

// The count starts again when the ball comes home.
TEST(BallFlight, EachMonsterOfARallySoundsHigherUpToThreefold) {
  struct Case {
    int earlierHits;
    float pitch;
  };
  // The pitch is 1 plus 0.08 for each hit, the new one included. One earlier hit makes this the
  // second, so 1.16; 24 make it the 25th, which gives exactly 3. The 41st would give 4.28 and is
  // held at 3.
  for (const auto [earlierHits, pitch] :
       {Case{0, 1.08f}, {1, 1.16f}, {23, 2.92f}, {24, 3}, {40, 3}}) {
    BallWorld battle;
    battle.Place(0, 6);
    const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), {0, 4}, {0, 1});
    ball->monsterHitCount = earlierHits;
    ASSERT_TRUE(battle.RunUntil([&] { return ball->monsterHitCount > earlierHits; }, 1));
    const auto& voices = Mixer::Current().Voices();
    const auto hit = std::ranges::find(voices, "Sounds/HitMonster",
                                       [](const Voice& voice) { return voice.clip->resourcePath; });
    ASSERT_NE(hit, voices.end());
    EXPECT_NEAR(hit->Pitch(), pitch, 1e-4f) << earlierHits << " hits before";
  }
}

TEST(BallFlight, ReboundsOffAMonsterAndIsCaughtByTheHero) {
  BallWorld battle;
  const Ref<Monster> monster = battle.Place(0, 6);
  const Ref<BaseBullet> ball = battle.Give({Normal});
  ball->isCollision = true;  // As it was when it last came home.
  // Starting behind the hero makes the ball cross him on its way out. If the launch kept the old
  // flag, he could catch it there, before it reached the monster.
  battle.Launch(ball, {0, -1.5f}, {0, 1});

  // On its way out it flies through the hero, since it has touched nothing yet.
  ASSERT_TRUE(battle.RunUntil([&] { return ball->monsterHitCount == 1; }, 2));
  EXPECT_EQ(battle.Lost(monster), 100);
  ASSERT_TRUE(battle.RunUntil([&] { return battle.IsQueued(ball); }, 2));
  EXPECT_FALSE(ball->Owner().IsActive());
  EXPECT_GT(ball->Owner().Position().z, 0);
  EXPECT_EQ(ball->monsterHitCount, 0);
}

TEST(BallFlight, TurnsHomeAtTheFarWallAndHitsWhatItThenFliesThrough) {
  BallWorld battle;
  // Halfway between the hero at the origin and the point at x 4 where the ball meets the far wall,
  // so the straight way home leads through the monster.
  const Ref<Monster> monster = battle.Place(2, FarWall() / 2);
  const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), {4, 15}, {0, 1});
  ASSERT_TRUE(battle.RunUntil([&] { return ball->backToPlayer; }, 2));
  const Vec3 homeward = ball->moveDir;

  ASSERT_TRUE(battle.RunUntil([&] { return battle.IsQueued(ball); }, 3));
  EXPECT_GE(battle.Lost(monster), 100);
  EXPECT_EQ(ball->moveDir, homeward);
  EXPECT_GT(ball->Owner().Position().z, 0);
}

TEST(BallFlight, APenetratingBallHitsEachMonsterOnceAndFliesOn) {
  for (const bool byType : {true, false}) {
    BallWorld battle;
    const Ref<Monster> near = battle.Place(3, 6), far = battle.Place(3, 7);
    const Ref<BaseBullet> ball = battle.Give({byType ? Penetrate : Normal});
    // With the type, the flag is passed as false, so the type alone must let the ball through. The
    // plain ball has to rely on the flag.
    battle.Launch(ball, {3, 3}, {0, 1})->SetCanPenetrate(!byType);

    ASSERT_TRUE(battle.RunUntil([&] { return ball->Owner().Position().z > 9; }, 2));
    EXPECT_EQ(battle.Lost(near), 100);
    EXPECT_EQ(battle.Lost(far), 100);
    // Flying through a monster deals damage but does not count towards the rally that raises the
    // pitch.
    EXPECT_EQ(ball->monsterHitCount, 0);
  }
}

TEST(BallFlight, LeavingTheFieldQueuesAnOwnedBallAndDestroysAClone) {
  BallWorld battle;
  const Ref<BaseBullet> owned = battle.Launch(battle.Give({Normal}), {0, 0}, {0.2f, -1});
  const Ref<BaseBullet> clone = battle.Launch(battle.Shooter().CreateBullet({Mini}), {}, {0, -1});
  owned->monsterHitCount = 3;
  clone->isSplitBullet = true;
  // Counted with both balls in flight, so the one more that is found at the end can only be the
  // owned ball.
  const int queued = Count(battle.Shooter().CurrentBullets());

  battle.RunFor(2);
  EXPECT_TRUE(battle.IsQueued(owned));
  // Unlike a catch by the hero, leaving the field does not reset the count.
  EXPECT_EQ(owned->monsterHitCount, 3);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Count(battle.Shooter().CurrentBullets()), queued + 1);
}

// Each ball takes a step in the direction it is sent, and is then seen to be inside or out.
TEST(BallFlight, ABallPastTheEdgesOfTheFieldIsCalledBack) {
  struct Case {
    Vec2 from, direction;
    bool out;
  };
  // The limits are 10 to either side, 10 behind and 30 ahead. A ball sent from exactly on a limit
  // is left alone, and one sent from 0.01 beyond it is called back.
  for (const auto& [from, direction, out] : {Case{{10, 0}, {1, 0}, false},
                                             {{10.01f, 0}, {1, 0}, true},
                                             {{-10, -10}, {-1, -1}, false},
                                             {{-10.01f, 0}, {-1, 0}, true},
                                             {{0, -10.01f}, {0, -1}, true},
                                             {{0, 30}, {0, 1}, false},
                                             {{0, 30.01f}, {0, 1}, true}}) {
    BallWorld battle;
    const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), from, direction);
    battle.FixedSteps(1);
    EXPECT_EQ(battle.IsQueued(ball), out) << from.x << ", " << from.y;
  }
}

TEST(BallFlight, HangsInTheAirWhileTheBattleIsPaused) {
  BallWorld battle;
  const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), {1, 5}, {0, 1});
  // Paused only after the launch, so it is a ball already in flight that has to stop. The fixed
  // steps themselves go on.
  battle.Game().GameChangePause(true);
  battle.FixedSteps(3);
  EXPECT_EQ(ball->Owner().Position().z, 5);
}

TEST(BallFlight, ALevelShotIsCaughtAfterOneBounceAndWaitsBehindTheOthers) {
  BallWorld battle;
  // Sent straight sideways, the ball returns along the same line to the hero, having met nothing
  // but the side wall.
  const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), {0, 0}, {1, 0});
  EXPECT_TRUE(battle.RunUntil([&] { return battle.IsQueued(ball); }, 1));
  EXPECT_EQ(battle.Shooter().CurrentBullets().back(), ball);
}

TEST(BallFlight, ABallRemovedAsItArrivesIsNotQueued) {
  BallWorld battle;
  const Ref<BaseBullet> ball = battle.Launch(battle.Give({Fire}), {0, 1.5f}, {0, -1});
  ball->isCollision = true;
  // A copy taken before the removal, so a ball that its arrival put back in the queue would show
  // up as a difference.
  const auto queue = battle.Shooter().CurrentBullets();
  battle.Shooter().RemoveBullet(ball);
  battle.Step(Time::kLongestFrame);
  EXPECT_EQ(battle.Shooter().CurrentBullets(), queue);
}

TEST(BallFlight, IsNotWedgedBetweenAMonsterAndTheWall) {
  BallWorld battle;
  const Ref<Monster> monster = battle.Place(4, 8);
  // The ball starts 0.01 from the side wall with the monster close beside it, where bounces off
  // the two could alternate for good. Ten steps must carry it past z 9, and the limit on the loss
  // leaves room for five plain hits of 100.
  const Ref<BaseBullet> ball = battle.Launch(battle.Give({Normal}), {4.49f, 7.6f}, {0.8f, 0.6f});
  battle.FixedSteps(10);
  EXPECT_GT(ball->Owner().Position().z, 9);
  EXPECT_LT(ball->Owner().Position().x, kSideWall);
  EXPECT_LE(battle.Lost(monster), 500);
}

// A ball that bounces still makes its old step, into the wall, and comes out again in the next. So
// everything within the longest step beyond the lane's edges must be wall, the corners included.
TEST(BallFlight, TheWallsAreThickerThanTheLongestStepAndOverlapAtTheCorners) {
  // Each hero's fastest ball, at the top level of the shipped table.
  struct Fast {
    BattleSetup setup;
    std::vector<BulletType> types;
  };
  float fastest = 0;
  for (const auto& [setup, types] : {Fast{{.hero = 4, .heroLevel = 15}, {Penetrate, Speed}},
                                     Fast{{.hero = 1, .heroLevel = 15}, {Penetrate, Speed}},
                                     Fast{{.hero = 0, .heroLevel = 15}, {Speed, Fire}}}) {
    BallWorld battle(setup);
    LoadShippedSkillRows();
    const int top = std::max(battle.Row(types[0]).MaxLevel, battle.Row(types[1]).MaxLevel);
    const Ref<BaseBullet> ball = battle.Launch(battle.Give(types, top), {0, 0}, {0, 1});
    fastest = std::max(fastest, ball->addSpeedValue);
  }
  // This only reports the change and lets the test go on, so the walls are still measured against
  // the new speed.
  EXPECT_FLOAT_EQ(fastest, 5.2f) << "The ball template's comment is out of date";

  BallWorld battle;
  const float longestStep =
      fastest * battle.Shooter().baseBulletPrefab->moveSpeed * Time::kFixedStep;
  const LayerMask walls = battle.Shooter().reflectMask | battle.Shooter().backMask;
  const float y = battle.Shooter().shootPos->Position().y;
  const float farWall = FarWall();
  const float leftWall = Physics::CastRay({0, y, 1}, -kRight, 100, walls)->point.x;
  const float rightWall = Physics::CastRay({0, y, 1}, kRight, 100, walls)->point.x;
  std::vector<Vec2> gaps;
  const auto mustBeWall = [&](float x, float z) {
    // A sphere of a thousandth of a unit stands for a point. If it touches no wall, a ball that
    // ended its step here would be out in the open.
    if (Physics::OverlapSphere({x, y, z}, 1e-3f, walls).empty()) gaps.push_back({x, z});
  };

  constexpr float kSpacing = 0.05f;
  // Each round checks one outline around the lane, a little further out than the last: both sides,
  // then the far end from corner to corner. The first lies 0.05 beyond the wall faces, and the
  // last reaches at least the longest step.
  for (float depth = kSpacing; depth <= longestStep + kSpacing; depth += kSpacing) {
    for (float z = kFieldStart; z <= farWall + depth; z += kSpacing) {
      mustBeWall(leftWall - depth, z);
      mustBeWall(rightWall + depth, z);
    }
    for (float x = leftWall - depth; x <= rightWall + depth; x += kSpacing) {
      mustBeWall(x, farWall + depth);
    }
  }
  // The message is put together only when the check fails, so there is a first gap to print.
  ASSERT_THAT(gaps, IsEmpty()) << "First at " << gaps[0].x << ", " << gaps[0].y;
}

// The slowest and the fastest hero, with every speed that a ball's types can give it.
class SeededShots : public testing::TestWithParam<BattleSetup> {};
// Names within a suite must be unique, so a second setup for the same hero would need more than
// the hero's number here.
INSTANTIATE_TEST_SUITE_P(BallFlight, SeededShots,
                         testing::Values(BattleSetup{}, BattleSetup{.hero = 4, .heroLevel = 9}),
                         [](const auto& info) { return Format("Hero{0}", info.param.hero); });

TEST_P(SeededShots, StayInTheLaneAndComeBackOnce) {
  constexpr int kShots = 2000;
  BallWorld battle(GetParam());
  DamageTextMgr::Instance()->isOpenDamageText = false;
  const float farWall = FarWall();
  // The seed is the hero's number, so the crowd and the angles are drawn alike on each run.
  Generator draw(GetParam().hero);

  // Along the walls and in the far corners above all, where two bounces fall into one step. They
  // cannot die, so they make way at the end for the balls that they have penned in.
  const Ref<Object> crowd = Object::Create("Crowd");
  for (int z = 5; z < farWall - 0.5f; ++z) {
    for (int x = -4; x <= 4; ++x) {
      // The two columns next to either wall are filled to about 30 percent, the middle ones to 8.
      if (draw.Chance(std::abs(x) >= 3 ? 30 : 8)) {
        battle.Place(x, z, 1 << 30)->Owner().SetParent(crowd);
      }
    }
  }
  // Five levels of four copies of four kinds add 80 balls.
  for (int level = 1; level <= 5; ++level) {
    for (int copy = 0; copy < 4; ++copy) {
      battle.Give({Normal});
      battle.Give({Speed}, level);
      battle.Give({Penetrate}, level);
      battle.Give({Penetrate, Speed}, level);
    }
  }

  const auto& queue = battle.Shooter().CurrentBullets();
  const auto& balls = battle.Shooter().AllBullets();
  // Goes on after the last shot until the queue is as long as the list of balls, that is, until
  // all are home. The limit on steps turns a ball that is lost or trapped into a failure instead
  // of an endless loop.
  for (int shots = 0, steps = 0; shots < kShots || queue.size() < balls.size(); ++steps) {
    ASSERT_LT(steps, 20'000) << balls.size() - queue.size() << " balls never came back";
    for (; shots < kShots && !queue.empty(); ++shots) {
      // Measured from straight ahead, so beyond 90 degrees a ball is sent slightly backwards and
      // can leave by the open near end.
      const float angle = draw.Range(-100.f, 100.f) * kRadiansPerDegree;
      battle.Launch(queue.front(), {0, 0}, {std::sin(angle), std::cos(angle)});
    }
    crowd->SetActive(shots < kShots);
    battle.FixedSteps(1);

    std::size_t waiting = 0;
    for (const Ref<BaseBullet> ball : balls) {
      waiting += !ball->Owner().IsActive();
      const Vec3 at = ball->Owner().Position();
      // The sides are checked only beyond the start of the field, since nearer than that there is
      // no lane to stay in. Height is held to 0.5 everywhere, because walls and monsters are met
      // at that level.
      const bool strayed = std::abs(at.y - 0.5f) > 1e-3f || at.z > farWall + StepOf(*ball) ||
                           (at.z > kFieldStart && std::abs(at.x) > kSideWall + StepOf(*ball));
      if (strayed) FAIL() << Format("{0} at {1}, {2}, {3}", ball->CurName(), at.x, at.y, at.z);
    }
    // Each waiting ball stands in the queue once, and each in the queue waits.
    std::set<const BaseBullet*> queued;
    for (const Ref<BaseBullet> ball : queue) {
      ASSERT_TRUE(queued.insert(ball.Get()).second) << ball->CurName() << " is queued twice";
      ASSERT_FALSE(ball->Owner().IsActive()) << ball->CurName() << " flies from the queue";
    }
    // No ball is queued twice and each queued one is inactive, so equal counts mean that the queue
    // holds exactly the waiting balls.
    ASSERT_EQ(queue.size(), waiting);
  }
}

}  // namespace
}  // namespace Quarrow
