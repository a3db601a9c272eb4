/*
 * Turns random draws into pointer events, screen sizes and frame times. PlayFrame posts up to
 * three gestures, perhaps resizes the screen, and then steps the world with all of it pending.
 * ChangeMood alters how often that happens. All draws come from one generator, so their order
 * matters: an added or moved draw changes every run that follows from a seed.
 */
#include "support/game/monkey.h"

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/pointer_router.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"

namespace Quarrow {
namespace {

using Kind = PointerEvent::Kind;

constexpr std::array kBusyPercents{5, 20, 60};
constexpr int kMostGestures = 3;  // In a frame.
constexpr int kHabits = 24;

constexpr int kFramesPerResize = 300;
constexpr std::array<Vec2, 4> kPhoneShapes{{{540, 960}, {720, 960}, {450, 1050}, {1080, 1920}}};
constexpr int kLongestSide = 2000;

// Looked up afresh for each pick, as screens open and close. An object with two click handlers is
// listed twice, and so is likelier to be picked.
std::vector<Vec2> LiveButtons() {
  std::vector<Vec2> places;
  for (const Ref<Component> component : FindAll<Component>()) {
    if (dynamic_cast<ClickHandler*>(component.Get()) && CanTap(component->Owner())) {
      places.push_back(ScreenPointOf(component->Owner()));
    }
  }
  return places;
}

}  // namespace

void Monkey::PlayFrame() {
  if (mWhim.Chance(mBusyPercent)) {
    for (int left = mWhim.Range(1, kMostGestures + 1); left > 0; --left) Gesture();
  }
  // About once in 300 frames. Gestures already posted keep places reckoned from the old size.
  if (mWhim.Range(0, kFramesPerResize) == 0) Resize();
  mWorld.Step(FrameSeconds());
}

void Monkey::ChangeMood() {
  mBusyPercent = mWhim.Pick(kBusyPercents);
  mSeesBattlesThrough = mWhim.Chance(70);
}

void Monkey::Gesture() {
  const Vec2 place = SomePlace();
  if (Spares(place)) return;

  // Of 100 gestures that are not spared, about 55 are taps, a fifth of them double, 15 presses
  // left held, 15 moves, 10 releases, 3 wheel turns and 2 cancels.
  const int roll = mWhim.Range(0, 100);
  if (roll < 55) {
    for (int taps = mWhim.Chance(20) ? 2 : 1; taps > 0; --taps) {
      Post(Kind::Down, place);
      Post(Kind::Up, place);
    }
  } else if (roll < 70) {
    Post(Kind::Down, place);
  } else if (roll < 85) {
    Post(Kind::Move, Anywhere());
  } else if (roll < 95) {
    Post(Kind::Up, Input::Current().PointerPosition());
  } else {
    Post(roll < 98 ? Kind::Wheel : Kind::Cancel, place);
  }
}

void Monkey::Post(Kind kind, Vec2 position) {
  const float notches = kind == Kind::Wheel ? mWhim.Range(-5.f, 5.f) : 0;
  Input::Current().Post({.kind = kind, .position = position, .wheel = notches});
}

// Once there are habits, 20% of places are anywhere, 16% (a fifth of the rest) are old ones, and
// 64% are live buttons.
Vec2 Monkey::SomePlace() {
  if (mWhim.Chance(20)) return Anywhere();
  if (!mHabits.empty() && mWhim.Chance(20)) return mWhim.Pick(mHabits);

  const std::vector<Vec2> buttons = LiveButtons();
  if (buttons.empty()) return Anywhere();
  // Drops the oldest place first, so the list stays at 24.
  if (Count(mHabits) == kHabits) mHabits.pop_front();
  return mHabits.emplace_back(mWhim.Pick(buttons));
}

// A mouse that is held down reports places outside the window too.
Vec2 Monkey::Anywhere() {
  const float x = mWhim.Range(-0.1f, 1.1f);
  const float y = mWhim.Range(-0.1f, 1.1f);
  return Vec2(x, y) * World::Current().screen.size;
}

// Compares what a click would really hit, so a pause button that something covers is not spared.
bool Monkey::Spares(Vec2 place) const {
  if (!mSeesBattlesThrough || !IsShown("GamingPanel")) return false;
  const Object* target = ClickTargetAt(place).Get();
  return target == &ObjectAt(kPauseButton) || target == &ObjectAt(kHomeButton);
}

void Monkey::Resize() {
  Vec2& size = World::Current().screen.size;
  if (mWhim.Chance(70)) {
    size = mWhim.Pick(kPhoneShapes);
  } else {
    // Starts at 1, for a side of zero would leave no screen at all.
    size.x = static_cast<float>(mWhim.Range(1, kLongestSide));
    size.y = static_cast<float>(mWhim.Range(1, kLongestSide));
  }
}

// Mostly a phone's frames, among ones that take no time and ones that stall.
float Monkey::FrameSeconds() {
  const int roll = mWhim.Range(0, 100);
  // 3% of frames take no time, 92% take 4 to 50 ms, and 5% stall for up to two seconds.
  if (roll < 3) return 0;
  return roll < 95 ? mWhim.Range(0.004f, 0.05f) : mWhim.Range(0.05f, 2.f);
}

}  // namespace Quarrow
