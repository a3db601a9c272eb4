/*
 * Drives a small animated puppet through its states by bools, triggers and direct calls. It then
 * checks where the movement ends up. In the world only the captured draw list shows it, while
 * under a canvas the objects themselves are changed and later restored.
 */
#include "engine/graphics/models/animator.h"

#include <gtest/gtest.h>

#include "engine/graphics/draw_list.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

// Open has no "from", so its trigger works in any state. Walk has a track for a Tail that is no
// child here, which must do no harm. Tip starts inactive and at scale 2, so that both what Open
// changes and what is put back can be told apart. Only Leg has a mesh to draw.
constexpr std::string_view kPuppet = R"(
position: [0, 0, 10]
Animator:
  controller:
    states:
      Idle:
      Walk:
        loop: true
        tracks:
          Leg: {ease: Linear, position: [0, [0, 2, 0]]}
          Tail: {scale: [1, 2]}
      Open:
        length: 0.5
        next: Idle
        tracks:
          Tip: {ease: Linear, active: {0: true}, scale: {0: 0, 0.2: 1}, position: [[0, 5, 0]]}
    transitions:
      - {to: Open, trigger: Open}
      - {from: Idle, to: Walk, when: Run}
      - {from: Walk, to: Idle, unless: Run}
children:
  Leg: {position: [0, 1, 0], MeshFilter: {mesh: Models/Cube}, MeshRenderer: {}}
  Tip: {active: false, scale: 2}
)";

TEST(Animator, FollowsBoolsAndUsesATriggerOnce) {
  TestWorld world;
  const auto animator = world.Spawn(kPuppet)->Get<Animator>();
  const auto stateAfter = [&](float seconds) {
    world.RunFor(seconds);
    return animator->StateName();
  };
  EXPECT_EQ(stateAfter(0.1f), "Idle");
  animator->SetBool("Run", true);
  EXPECT_EQ(stateAfter(3), "Walk");
  animator->SetTrigger("Open");
  EXPECT_EQ(stateAfter(0.4f), "Open");
  // Open lasts 0.5 seconds and 0.7 have passed. It went on to Idle, and Run, still set, led from
  // there to Walk. A trigger that was not used up would have started Open again.
  EXPECT_EQ(stateAfter(0.3f), "Walk");
  animator->SetBool("Run", false);
  EXPECT_EQ(stateAfter(0.1f), "Idle");

  // An unknown state is logged and does not raise.
  animator->Play("Fly");
  EXPECT_TRUE(world.Logged("no state 'Fly'"));
}

TEST(Animator, InTheWorldChangesOnlyWhatIsDrawn) {
  TestWorld world;
  world.Spawn("Camera:");
  const Ref<Object> puppet = world.Spawn(kPuppet);
  const auto animator = puppet->Get<Animator>();
  animator->SetBool("Run", true);
  animator->Play("Walk");
  animator->speed = 0.5f;
  world.RunFor(2.5f);

  DrawList list;
  list.Capture();
  // 2.5 seconds at half speed are 1.25 seconds of Walk, a quarter into its second round. A quarter
  // of the way to 2 is 0.5, added to the Leg's own height of 1.
  EXPECT_NEAR(At(list.Instances(), 0).pose.position.y, 1.5f, 0.01f);
  // The object keeps its own position, so rules that read it do not see the animation.
  EXPECT_EQ(puppet->FindChild("Leg")->LocalPosition(), kUp);
}

TEST(Animator, InACanvasMovesItsObjectsAndPutsThemBack) {
  TestWorld world;
  const Ref<Object> puppet = world.Spawn(kPuppet, world.Spawn("{RectTransform: {}, Canvas: {}}"));
  const Ref<Object> tip = puppet->FindChild("Tip");
  puppet->Get<Animator>()->SetTrigger("Open");
  world.Step();
  world.Step(0.1f);
  EXPECT_TRUE(tip->IsActive());
  EXPECT_FLOAT_EQ(tip->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(tip->LocalPosition().y, 5);

  // Long enough for Open to end. Idle has no tracks, so each value returns to what the puppet was
  // spawned with.
  world.RunFor(1);
  EXPECT_FALSE(tip->IsActive());
  EXPECT_EQ(tip->LocalScale(), Vec3(2));
  EXPECT_EQ(tip->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace Quarrow
