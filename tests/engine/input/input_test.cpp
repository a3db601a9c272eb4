/*
 * Posts raw pointer events and steps the world, then checks the single pointer that the game sees.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Quarrow {
namespace {

using Kind = PointerEvent::Kind;

TEST(Input, ASecondFingerDoesNotDisturbTheFirst) {
  TestWorld world;
  Input& input = Input::Current();
  world.Press({10, 10});
  for (const Kind kind : {Kind::Down, Kind::Move, Kind::Up}) input.Post({kind, {99, 99}, 1});
  world.Step();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerWentDown() || input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
}

TEST(Input, LosingFocusReleasesThePointerWhereItIs) {
  TestWorld world;
  Input& input = Input::Current();
  // Down and Cancel arrive within one step, so both edges must be reported though the pointer ends
  // up released. Cancel carries no position, and the last one has to stay.
  input.Post({Kind::Down, {10, 10}, 3});
  input.Post({Kind::Cancel});
  world.Step();
  EXPECT_TRUE(input.PointerWentDown() && input.PointerWentUp());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
}

}  // namespace
}  // namespace Quarrow
