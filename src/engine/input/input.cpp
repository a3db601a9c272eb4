/*
 * Gathers posted events in mPosted and swaps them into mFrame as a frame begins, so what the game
 * reads stays fixed until the next. mPrimary is updated at once on posting, and decides which
 * later events are kept.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/lists.h"

namespace Quarrow {
namespace {

using Kind = PointerEvent::Kind;

bool Releases(const PointerEvent& event) {
  return event.kind == Kind::Up || event.kind == Kind::Cancel;
}

}  // namespace

void Input::Post(const PointerEvent& event) {
  const bool fromAnother = mPrimary && *mPrimary != event.pointer && event.kind != Kind::Cancel;
  // With a pointer down, a second Down is dropped; with none down, there is nothing for an Up or
  // Cancel to release.
  const bool changesNothing = mPrimary ? event.kind == Kind::Down : Releases(event);
  if (fromAnother || changesNothing) return;

  if (event.kind == Kind::Down) mPrimary = event.pointer;
  if (Releases(event)) mPrimary.reset();
  mPosted.pointer.push_back(event);
}

void Input::BeginFrame() {
  mFrame = std::exchange(mPosted, {});
  mHeld = mPrimary.has_value();
  for (PointerEvent& event : mFrame.pointer) {
    // A Cancel is posted without a place, so it takes that of the event before it.
    if (event.kind == Kind::Cancel) event.position = mPosition;
    mPosition = event.position;
  }
}

bool Input::PointerWentDown() const {
  return std::ranges::count(mFrame.pointer, Kind::Down, &PointerEvent::kind) > 0;
}

bool Input::PointerWentUp() const { return std::ranges::any_of(mFrame.pointer, Releases); }

bool Input::KeyWentDown(Key key) const { return Holds(mFrame.keys, key); }

}  // namespace Quarrow
