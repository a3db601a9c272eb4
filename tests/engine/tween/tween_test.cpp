/*
 * Plays tweens and sequences in a stepped world and compares the values they reach. Most tests
 * animate the fixture's value through To, which is linear so that expected numbers can be worked
 * out by hand. ExpectHalfSeconds advances the world and samples that value; time runs on from one
 * call to the next. The later tests have callbacks kill, start or destroy things while tweens are
 * being updated.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

class Tweens : public ::testing::Test {
 protected:
  // The tween reads and writes value through these functions, so a test can change it until the
  // tween starts.
  Tween To(float end, float seconds) {
    return TweenValue(
               object, [this] { return value; }, [this](float v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }

  // The value after each further half second.
  void ExpectHalfSeconds(const std::vector<float>& expected) {
    std::vector<float> seen;
    while (seen.size() < expected.size()) {
      world.RunFor(0.5f);
      seen.push_back(value);
    }
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(0.01f), expected));
  }

  // Comes before object, which is created in this world.
  TestWorld world;
  Ref<Object> object = Object::Create("Target");
  float value = 0;
};

TEST(Ease, MatchesTheStandardCurves) {
  struct Case {
    Ease ease;
    float at, value;
  };
  // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. OutBack and OutElastic overshoot, so
  // results above 1 are right.
  for (auto [ease, at, value] : {Case{Ease::OutQuad, 0.5f, 0.75f},
                                 {Ease::InQuad, 0.5f, 0.25f},
                                 {Ease::InOutCubic, 0.75f, 0.9375f},
                                 {Ease::InOutSine, 0.25f, 0.1464f},
                                 {Ease::OutBack, 0.5f, 1.0877f},
                                 {Ease::OutElastic, 0.15f, 1.3536f},
                                 {Ease::OutBounce, 0.5f, 0.7656f},
                                 {Ease::OutExpo, 0.5f, 0.9688f},
                                 {Ease::InElastic, 1, 1}}) {
    EXPECT_NEAR(ApplyEase(ease, at), value, 1e-3f) << EnumName(ease);
  }
}

TEST_F(Tweens, TakeTheirStartValueAfterTheDelay) {
  To(10, 1).SetDelay(0.75f);
  world.RunFor(0.25f);
  value = 2;
  // The first sample falls at 0.75 s, just as the delay ends. The tween then goes from 2, not 0,
  // to 10, passing 6 halfway.
  ExpectHalfSeconds({2, 6, 10, 10});
}

TEST_F(Tweens, LoopInThreeWays) {
  // One loop takes 0.8 s at 10 units a second. After 1 s the second loop is 0.2 s in: Restart
  // gives 2, Yoyo 8 - 2 = 6 and Incremental 8 + 2 = 10.
  const std::pair<Repeat, std::vector<float>> kCases[] = {
      {Repeat::Restart, {5, 2, 7, 4, 8, 8}},
      {Repeat::Yoyo, {5, 6, 1, 4, 8, 8}},
      {Repeat::Incremental, {5, 10, 15, 20, 24, 24}},
  };
  for (const auto& [repeat, expected] : kCases) {
    value = 0;
    To(8, 0.8f).SetLoops(3, repeat);
    ExpectHalfSeconds(expected);
    value = 0;
    // Two legs at the same speed, 0 to 3 and 3 to 8, trace the same line as the single tween, so
    // the same samples apply.
    Sequence(object).Append(To(3, 0.3f)).Append(To(8, 0.5f)).SetLoops(3, repeat);
    if (repeat != Repeat::Incremental) ExpectHalfSeconds(expected);
    KillTweensOf(object);
  }
}

TEST_F(Tweens, ASequenceAppendsAfterAllAndJoinsWithTheLast) {
  int completions = 0;
  // After the delay, value moves from 0.5 to 1 s and the joined position from 0.5 to 1.5 s. The
  // pause follows the longer of the two and ends at 2 s; the last leg ends at 3 s.
  Sequence(object)
      .SetDelay(0.5f)
      .Append(To(4, 0.5f))
      .Join(TweenPositionY(object, 2, 1))
      .AppendPause(0.5f)
      .Append(To(0, 1))
      .OnComplete([&] { ++completions; });
  object->SetPosition({7, 0, 0});
  ExpectHalfSeconds({0, 4, 4, 4, 2});
  // X was set after the sequence was built and survives, because the tween changes only y.
  EXPECT_EQ(object->Position(), Vec3(7, 2, 0));
  EXPECT_EQ(completions, 0);
  ExpectHalfSeconds({0, 0});
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyRealTimeOnesMoveAtTimeScaleZero) {
  Time::SetScale(0);
  bool called = false;
  TweenScale(object, 3, 0.5f);
  To(10, 1).InRealTime();
  // Delayed calls count real time: this one is still due at 0.5 s and has run by 1 s.
  DelayedCall(object, 0.75f, [&] { called = true; });
  ExpectHalfSeconds({5});
  EXPECT_FALSE(called);
  ExpectHalfSeconds({10});
  EXPECT_TRUE(called);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(Tweens, KillingCompletesOnlyWhenAsked) {
  int completions = 0;
  const Tween first = To(10, 1).SetId(5).OnComplete([&] { ++completions; });
  ExpectHalfSeconds({5});
  KillTweensWithId(6);
  EXPECT_TRUE(first.IsActive());
  KillTweensWithId(5);
  ExpectHalfSeconds({5, 5});
  EXPECT_EQ(completions, 0);

  To(20, 1).OnComplete([&] { ++completions; });
  KillTweensOf(object, Finish::Complete);
  // This tween was killed earlier, so completing it now neither sets value to 10 nor calls back.
  first.Kill(Finish::Complete);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, CallbacksMayKillStartDestroyAndRaise) {
  Tween self;
  self = To(1, 1).OnUpdate([&] { self.Kill(); }).OnComplete([] { FAIL(); });
  To(1, 1).OnUpdate([] { throw Error("oops"); });
  // Having no length, it completes in the first frame, while the tweens are being updated. It
  // kills the two above and starts 51 more, so the set of tweens changes during the update.
  To(1, 0).OnComplete([&] {
    KillTweensOf(object);
    for (int i = 0; i < 50; ++i) To(3, 0.25f).OnComplete([&] { object->Destroy(); });
    // Destroying the object at 0.25 s ends this one before its delay is over.
    To(9, 1).SetDelay(0.5f).OnComplete([] { FAIL(); });
  });
  ExpectHalfSeconds({3, 3, 3, 3});
  EXPECT_FALSE(object);
  EXPECT_THAT(world.TakeErrors(), ::testing::ElementsAre("'Target': oops"));
}

// Kills its object's tweens when it is disabled, as the UI effects do.
struct TweenStopper final : Component {
  void OnDisable() override {
    KillTweensOf(Owner());
    ++stops;
  }
  int stops = 0;
};

TEST_F(Tweens, ACallbackMayDeactivateItsTargetWhoseHooksKillItsTweens) {
  const Ref<TweenStopper> stopper = object->Add<TweenStopper>();
  int updates = 0;
  To(5, 1).OnUpdate([&] {
    // The third update deactivates the object, whose OnDisable kills both tweens, including the
    // one whose callback is running.
    if (++updates == 3) object->SetActive(false);
  });
  To(9, 1).SetDelay(0.5f).OnComplete([] { FAIL(); });
  world.RunFor(1.5f);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(stopper->stops, 1);

  // The object can be animated again after its tweens were killed.
  object->SetActive(true);
  const float stoppedAt = value;
  To(stoppedAt + 1, 0.5f).OnComplete([&] { object->Destroy(); });
  ExpectHalfSeconds({stoppedAt + 1});
  EXPECT_FALSE(object);
  EXPECT_EQ(stopper.Get(), nullptr);
}

TEST_F(Tweens, OneMayCompleteItselfFromItsUpdateCallback) {
  int completions = 0;
  Tween self;
  self = To(8, 2).OnUpdate([&] { self.Kill(Finish::Complete); }).OnComplete([&] { ++completions; });
  world.Step();
  EXPECT_EQ(value, 8);
  // Completing both inside the callback and after its return would count 2.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(Tweens, AnEndlessOneOfNoLengthDoesNotHang) {
  // A loop of no length uses up no time, so playing loops until the frame's time is spent would
  // never finish. The negative length below is the same case.
  Sequence(object).Append(To(1, 0)).SetLoops(kEndless);
  To(1, -1).SetLoops(kEndless, Repeat::Yoyo);
  ExpectHalfSeconds({1});
}

TEST_F(Tweens, TurnTheShortestWayOrAsFarAsTold) {
  TweenRotation(object, {0, 0, 340}, 1).SetEase(Ease::Linear);
  world.RunFor(0.5f);
  // From 0 to 340 the short way is -20 degrees, so halfway is -10, or 350.
  EXPECT_NEAR(ToEuler(object->Rotation()).z, 350, 0.1f);
  world.RunFor(0.5f);
  TweenSpin(object, 360, 1).SetEase(Ease::Linear);
  world.RunFor(0.5f);
  // A spin keeps its full 360 degrees although it ends where it starts: halfway is 340 + 180 =
  // 520, or 160.
  EXPECT_NEAR(ToEuler(object->Rotation()).z, 160, 0.1f);
}

TEST_F(Tweens, AShakeFadesAndEndsWhereItBegan) {
  Vec2 point(5, 5);
  TweenShake(
      object, [&] { return point; }, [&](Vec2 p) { point = p; }, {.strength = 10}, 1);
  float reach[2] = {};
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    // Keeps the largest distance for each half of the 60 frames; the second must be smaller as the
    // shake fades.
    reach[frame / 30] = std::max(reach[frame / 30], glm::distance(point, Vec2(5, 5)));
  }
  EXPECT_NEAR(reach[0], 10, 0.1f);
  EXPECT_LT(reach[1], 7);
  // Compared exactly: the end must restore the starting point, not merely come close.
  EXPECT_EQ(point, Vec2(5, 5));
}

}  // namespace
}  // namespace Quarrow
