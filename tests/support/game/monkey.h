// A player without a plan. It presses, drags and releases at random, often twice in a frame and
// mostly on live buttons, at uneven frame times, and now and then resizes the screen.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace Quarrow {

class Monkey {
 public:
  // The world has booted.
  Monkey(TestWorld& world, std::uint64_t seed) : mWorld(world), mWhim(seed) {}

  void PlayFrame();

  // Sets how busy it is from now on, and whether it leaves battles early. A monkey that always
  // pressed what it saw would go home before the first wave fell.
  void ChangeMood();

 private:
  void Gesture();
  void Post(PointerEvent::Kind kind, Vec2 position);
  Vec2 SomePlace();
  Vec2 Anywhere();
  bool Spares(Vec2 place) const;
  void Resize();
  float FrameSeconds();

  TestWorld& mWorld;
  Generator mWhim;
  int mBusyPercent = 50;  // Of the frames.
  bool mSeesBattlesThrough = false;

  // Where it has pressed buttons of late. It also tries them when they are gone, or not yet there.
  std::deque<Vec2> mHabits;
};

}  // namespace Quarrow
