/*
 * Spawns effects in a test world and judges them by the vertices they add to a draw list, not by
 * their inner state. Each test moves the world on, captures the list and counts quads or reads
 * positions. The capture belongs to the run as well, since the tests must tell an effect that is
 * watched in each frame from one that nobody draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/debug_lines.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/effects/particle_system.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

class Effects : public testing::Test {
 protected:
  // Without a camera there would be no view to draw for. An orthographic one keeps sizes the same
  // at any depth.
  Effects() { world.Spawn("{position: [0, 0, -20], Camera: {orthographic: true}}"); }

  // Captures afresh at each call, so asking also counts as drawing a frame. Four vertices make a
  // quad.
  int Quads() {
    list.Capture();
    return Count(list.Vertices()) / 4;
  }

  // The count is never below zero, so the condition never holds and the world runs for the whole
  // time. Its use is that the effects are captured along the way.
  void WatchFor(float seconds) {
    world.RunUntil([&] { return Quads() < 0; }, seconds);
  }

  // Reads the last capture and takes none itself, so call Quads first. The list must not be empty.
  float Leftmost() const {
    return std::ranges::min(list.Vertices(), {}, [](const Vertex& v) { return v.position.x; })
        .position.x;
  }

  TestWorld world;
  DrawList list;
};

TEST_F(Effects, ABillboardThatFollowsItsMotionKeepsItsHeadingAtRest) {
  const auto ball =
      world.Spawn("SpriteRenderer: {sprite: Art/Balls/Fire, billboard: true, followsMotion: true}");
  for (const Vec3& way : {kRight, -kUp}) {
    list.Capture();
    ball->SetPosition(ball->Position() + way);
    list.Capture();
    // This capture sees no movement since the one before, so the heading must have been kept from
    // the last move.
    ASSERT_EQ(Quads(), 1);
    const Vec3 bottomToTop = list.Vertices()[1].position - list.Vertices()[0].position;
    EXPECT_NEAR(glm::distance(bottomToTop, way), 0, 1e-4f);
  }
}

TEST_F(Effects, ABurstWaitsForPlayReachesChildrenAndDiesOut) {
  const auto system = world
                          .Spawn(R"(
ParticleSystem: {playOnEnable: false, duration: 0.1, bursts: [{count: 5}]}
children:
  More: {ParticleSystem: {playOnEnable: false, bursts: [{time: 0.3, count: 2}]}}
)")
                          ->Get<ParticleSystem>();
  WatchFor(0.5f);
  EXPECT_EQ(Quads(), 0);

  system->Play();
  WatchFor(0.2f);
  EXPECT_EQ(Quads(), 5);
  WatchFor(0.2f);
  // The child's burst comes at 0.3 seconds, and 0.4 have passed: 5 and 2 are alive together.
  EXPECT_EQ(Quads(), 7);
  // Its own duration of 0.1 is over, yet it counts as playing while the effect is still to be
  // seen.
  EXPECT_TRUE(system->IsPlaying());
  WatchFor(1);
  EXPECT_EQ(Quads(), 0);
  EXPECT_FALSE(system->IsPlaying());
}

// Once each time it is played, by Play or on enable: a looping system's later runs are silent.
TEST_F(Effects, AnEffectsHooksRunOnceEachTimeItIsPlayedAndNotAtEachLoop) {
  const auto object = world.Spawn(R"(
active: false
ParticleSystem: {loop: true, duration: 0.2, bursts: [{count: 1}]}
children:
  Later: {ParticleSystem: {playOnEnable: false}}
)");
  int starts = 0, laterStarts = 0;
  object->Get<ParticleSystem>()->onPlay.AddListener([&] { ++starts; });
  object->Child(0).Get<ParticleSystem>()->onPlay.AddListener([&] { ++laterStarts; });
  WatchFor(0.1f);
  EXPECT_EQ(starts + laterStarts, 0);

  object->SetActive(true);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(laterStarts, 0);
  WatchFor(1);
  EXPECT_EQ(Quads(), 5);  // A particle from each of five runs,
  EXPECT_EQ(starts, 1);   // and only the first was heard.

  object->Get<ParticleSystem>()->Play();
  EXPECT_EQ(starts, 2);
  // Play reaches the child although enabling did not, since the child has playOnEnable off.
  EXPECT_EQ(laterStarts, 1);
  WatchFor(1);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(laterStarts, 1);
}

TEST_F(Effects, ALoopShowsAsManyParticlesWatchedOrNotAndLetsThemLiveOnWhenStopped) {
  const auto system =
      world.Spawn("ParticleSystem: {loop: true, rate: 10, duration: 0.5, bursts: [{count: 3}]}")
          ->Get<ParticleSystem>();
  world.RunFor(20.25f);
  // Particles live for a second: 10 from the rate and two bursts of 3, those at 19.5 and 20
  // seconds. The odd quarter keeps the count away from the moment of a burst.
  EXPECT_EQ(Quads(), 16);
  WatchFor(3);
  EXPECT_EQ(Quads(), 16);

  system->Stop();
  WatchFor(0.5f);
  // Left are those born in the last half second before the stop, 5 from the rate and one burst of
  // 3.
  EXPECT_EQ(Quads(), 8);
}

TEST_F(Effects, NoneDrawsFromTheRulesGenerator) {
  world.Spawn("{ParticleSystem: {rate: 50}, LightningLine: {}, LineRenderer: {jitter: 0.2}}");
  // A copy, which stays where the shared generator was. If the next rolls agree at the end,
  // nothing was drawn from the shared one.
  Generator untouched = Random();
  WatchFor(0.5f);
  // Shows that the effects did run; otherwise the comparison would prove nothing.
  EXPECT_GT(Quads(), 25);
  EXPECT_EQ(Random().Roll(), untouched.Roll());
}

TEST_F(Effects, ATrailReachesBackForItsTimeAndThenCatchesUp) {
  const Ref<Object> ball = world.Spawn("TrailRenderer: {time: 0.5}");
  for (int frame = 1; frame <= 60; ++frame) {
    world.Step();
    ball->SetPosition(kRight * (frame / 15.f));
    // Called only for its capture, so that the trail is drawn at each place the ball passes.
    Quads();
  }
  // The ball goes 1/15 a frame and ends at 4. Half a second is half of the way, so the tail is at
  // 2.
  EXPECT_NEAR(Leftmost(), 2, 0.01f);
  WatchFor(2);
  EXPECT_EQ(Quads(), 0);
}

TEST_F(Effects, ABoltsEndFollowsItsTargetAndItsStartIsFreeToMove) {
  const Ref<Object> target = world.Spawn("position: [3, 0, 0]");
  const Ref<Object> bolt = world.Spawn("{position: [1, 0, 0], LightningLine: {offset: 0}}");
  std::vector<Vec3>& points = bolt->Get<LineRenderer>()->points;
  bolt->Get<LightningLine>()->SetTarget(target);
  EXPECT_EQ(points, (std::vector<Vec3>{{1, 0, 0}, {3, 0, 0}}));

  // The start is moved by hand and must not be set back. The target moves and is destroyed before
  // the world runs again, and the end still goes to its last place.
  points[0].x = 2;
  target->SetPosition({4, 0, 0});
  target->Destroy();
  world.RunFor(0.1f);
  EXPECT_EQ(points, (std::vector<Vec3>{{2, 0, 0}, {4, 0, 0}}));
}

TEST_F(Effects, DebugLinesShowOnlyWhenAskedForAndLastAFrame) {
  DebugLines::Current().AddWireBox({}, Vec3(1), kWhite);
  EXPECT_EQ(Quads(), 0);
  DebugLines::Current().visible = true;
  // The box was added while the lines were hidden and shows within the same frame, one quad for
  // each of its 12 edges.
  EXPECT_EQ(Quads(), 12);
  world.Step();
  EXPECT_EQ(Quads(), 0);
}

}  // namespace
}  // namespace Quarrow
