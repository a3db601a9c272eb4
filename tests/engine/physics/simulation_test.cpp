/*
 * Steps a small physics world by hand and checks what listeners hear and where bodies end up.
 * Objects made by SpawnFeeling append each contact to one shared string, in the order in which it
 * is told. Step returns that string and empties it, so an expectation covers just the contacts
 * since the Step before. Debris collides with the Ground layer alone, so pieces do not disturb one
 * another.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_time.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Feeler final : Component, TriggerListener {
  void OnTriggerContact(Collider& other) override { feel(other); }

  // Must be set before the first contact, since calling an empty std::function throws.
  std::function<void(Collider&)> feel;
};

class PhysicsStep : public testing::Test {
 protected:
  // Its contacts are written down as its own name, then the other's.
  Ref<Object> SpawnFeeling(std::string_view yaml) {
    const Ref<Object> object = mWorld.Spawn(yaml);
    object->Add<Feeler>()->feel = [this, object](Collider& other) {
      mContacts += object->Name() + other.Owner().Name() + " ";
    };
    return object;
  }

  std::string Step(int steps = 1) {
    // A hair longer than a fixed step, so that rounding cannot leave a frame short of one. The
    // excess stays small: 200 frames gain 0.02 of a step.
    for (int i = 0; i < steps; ++i) mWorld.Step(Time::kFixedStep * 1.0001f);
    return std::exchange(mContacts, {});
  }

  void SpawnGround() {
    // The top face lies at y = -1 + 2 / 2 = 0.
    mWorld.Spawn("{layer: Ground, BoxCollider: {centre: [0, -1, 0], size: [99, 2, 99]}}");
  }

  Ref<RigidBody> SpawnDebris() {
    return mWorld
        .Spawn(
            "{position: [0, 1, 0], BoxCollider: {size: 0.2}, RigidBody: {collidesWith: [Ground]}}")
        ->Get<RigidBody>();
  }

  TestWorld mWorld;
  std::string mContacts;
};

TEST_F(PhysicsStep, AKinematicMoveWaitsForTheStepAndMeetsTriggersInIt) {
  const Ref<Object> ball =
      SpawnFeeling("{name: A, SphereCollider: {isTrigger: true}, RigidBody: {isKinematic: true}}");
  SpawnFeeling("{name: B, position: [0, 0, 5], BoxCollider: {}}");
  const Ref<RigidBody> body = ball->Get<RigidBody>();

  body->MovePosition({0, 0, 4.2f});
  EXPECT_EQ(ball->Position(), Vec3(0));
  EXPECT_EQ(Step(), "AB BA ");
  EXPECT_EQ(Step(5), "");
  EXPECT_EQ(ball->Position(), Vec3(0, 0, 4.2f));

  // Switching off drops the move that was waiting, and one asked for while off is not kept either.
  body->MovePosition({9, 9, 9});
  ball->SetActive(false);
  body->MovePosition({8, 8, 8});
  ball->SetActive(true);
  Step();
  EXPECT_EQ(ball->Position(), Vec3(0, 0, 4.2f));
}

TEST_F(PhysicsStep, AContactIsToldOnceUntilThePairPartsOrEitherStartsAfresh) {
  // All three overlap at the origin, but B notices Monster alone, so W is never told of.
  const Ref<Object> a = SpawnFeeling("{name: A, layer: Monster, BoxCollider: {}}");
  SpawnFeeling("{name: W, layer: Wall, BoxCollider: {}}");
  const Ref<Object> b =
      SpawnFeeling("{name: B, layer: Ball, SphereCollider: {isTrigger: true, notices: [Monster]}}");
  EXPECT_EQ(Step(3), "AB BA ");

  b->SetPosition({5, 0, 0});
  EXPECT_EQ(Step(), "");
  b->SetPosition({});
  EXPECT_EQ(Step(), "AB BA ");

  for (const Ref<Object>& object : {a, b}) {
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Step(2), "AB BA ");
  }

  b->Get<Collider>()->SetEnabled(false);
  SpawnFeeling("{name: C, layer: Monster, BoxCollider: {isTrigger: true, notices: [Ball]}}");
  EXPECT_EQ(Step(), "");
  b->Get<Collider>()->SetEnabled(true);
  // B meets A afresh and C for the first time. B and C are both triggers, yet each hears of the
  // other once.
  EXPECT_EQ(Step(), "AB BA BC CB ");
}

TEST_F(PhysicsStep, AListenerMayFailOrHideWhatItMet) {
  const Ref<Object> monster = mWorld.Spawn("{name: M, layer: Monster, BoxCollider: {}}");
  // M is hidden by its first contact, so B never meets it and no "BM " is written.
  monster->Add<Feeler>()->feel = [&](Collider&) {
    monster->SetActive(false);
    throw Error("Ouch");
  };
  SpawnFeeling("{name: A, SphereCollider: {isTrigger: true, notices: [Monster]}}");
  SpawnFeeling("{name: B, SphereCollider: {isTrigger: true, notices: [Monster]}}");
  EXPECT_EQ(Step(), "AM ");
  EXPECT_THAT(mWorld.TakeErrors(), ElementsAre(HasSubstr("Ouch")));
}

TEST_F(PhysicsStep, ABodyAnswersImpulsesByItsMassAndFallsThroughWhatItDoesNotCollideWith) {
  mWorld.Spawn("{layer: Wall, BoxCollider: {size: 99}}");
  const Ref<RigidBody> body = SpawnDebris();
  body->mass = 2;
  // 4 / 2 gives a speed of 2, and 50 steps make one second: x ends at 2, the fall reaches 9.81 and
  // the spin turns forward from z to x.
  body->AddImpulse({4, 0, 0});
  body->SetAngularVelocity({0, 90, 0});
  // Must be ignored, or the NaN would spread through the velocity to the position.
  body->AddImpulse(Vec3(std::nanf("")));
  Step(50);
  EXPECT_NEAR(body->Owner().Position().x, 2, 1e-3f);
  EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(body->Owner().Forward().x, 1, 1e-3f);
  EXPECT_NEAR(body->AngularVelocity().y, 90, 1e-3f);
}

TEST_F(PhysicsStep, ThrownDebrisBouncesTumblesAndComesToRestFlatOnTheGround) {
  SpawnGround();
  Generator random(5);
  for (int i = 0; i < 30; ++i) {
    const Ref<RigidBody> body = SpawnDebris();
    Object& piece = body->Owner();
    body->AddImpulse(AngleAxis(random.Range(0.f, 360.f), kUp) * Vec3(0, 1, 2));
    float fastestRise = 0, fastestSpin = 0;
    // Lets the throw's own rise pass, so that fastestRise measures a bounce.
    Step(15);
    for (int step = 0; step < 200 && !body->IsResting(); ++step) {
      Step();
      fastestRise = std::max(fastestRise, body->Velocity().y);
      fastestSpin = std::max(fastestSpin, glm::length(body->AngularVelocity()));
      ASSERT_GT(piece.Position().y, 0.05f);
    }
    EXPECT_GT(fastestRise, 1);
    EXPECT_LT(fastestRise, 3);
    EXPECT_GT(fastestSpin, 90);
    ASSERT_TRUE(body->IsResting());
    // Half of 0.2. A cube balanced on an edge would stand at about 0.14, outside the tolerance.
    EXPECT_NEAR(piece.Position().y, 0.1f, 0.012f);
  }
}

TEST_F(PhysicsStep, ARestingBodyFallsAgainWhenLifted) {
  SpawnGround();
  const Ref<RigidBody> body = SpawnDebris();
  Step(150);
  ASSERT_TRUE(body->IsResting());
  // The move must wake the body, or it would hang at 3.
  body->Owner().SetPosition({0, 3, 0});
  Step(200);
  EXPECT_NEAR(body->Owner().Position().y, 0.1f, 0.012f);
}

}  // namespace
}  // namespace Quarrow
