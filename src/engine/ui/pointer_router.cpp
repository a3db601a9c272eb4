/*
 * Turns pointer events into handler calls. For each event Dispatch finds the object hit and
 * updates the hovered chain, then presses, moves or releases. Press remembers separate targets for
 * press, click and drag; Move may turn the press into a drag, which cancels the click; Release
 * settles what is left and clears all three.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Quarrow {
namespace {

// A finger wobbles while it taps: it drags only beyond this share of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;

bool IsFarEnoughToDrag(const PointerData& pointer) {
  const Vec2 screen = World::Current().screen.size;
  // On a 1080 by 1920 screen the pointer has to move more than 21.6 pixels from where it was
  // pressed.
  return glm::distance(pointer.position, pointer.pressPosition) >
         kDragThreshold * std::min(screen.x, screen.y);
}

// Sibling indices from the top of the scene down: they sort in drawing order.
std::vector<int> PlaceInTree(Ref<Canvas> canvas) {
  std::vector<int> place;
  for (Ref<Object> object = canvas->Owner(); object; object = object->Parent()) {
    // Inserting in front puts the root's index first, so the vectors compare from the top down:
    // {0, 2} sorts before {1}.
    place.insert(place.begin(), object->SiblingIndex());
  }
  return place;
}

}  // namespace

Ref<Object> HitAt(Vec2 screenPoint) {
  std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
  std::ranges::sort(canvases, {}, PlaceInTree);
  Ref<Object> topmost;
  for (const Ref<Canvas>& canvas : canvases) {
    // Later canvases are in front, so the last hit wins.
    if (const Ref<Object> hit = canvas->HitAt(screenPoint)) topmost = hit;
  }
  return topmost;
}

Ref<Object> ClickTargetAt(Vec2 screenPoint) {
  return FindHandler<ClickHandler>(HitAt(screenPoint));
}

void PointerRouter::DispatchEvents() {
  if (World::Current().Setup().editing) return;
  for (const PointerEvent& event : Input::Current().PointerEvents()) Dispatch(event);
}

void PointerRouter::Dispatch(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  Ref<Object> hit;
  // A cancel keeps the last position and hits nothing, so everything hovered gets its exit.
  if (event.kind != Kind::Cancel) {
    mPointer.position = event.position;
    hit = HitAt(event.position);
  }
  mPointer.wheel = event.wheel;
  Hover(hit);

  switch (event.kind) {
    case Kind::Move:
      return Move();
    case Kind::Down:
      return Press(hit);
    case Kind::Up:
      // The pointer may be released at a new place without a move before it; this lets such a jump
      // count as a drag and not as a click.
      Move();
      Release(hit);
      // A lifted finger no longer points at anything.
      if (event.isFinger) Hover({});
      return;
    case Kind::Cancel:
      return Release({});
    case Kind::Wheel:
      return SendTo(FindHandler<WheelHandler>(hit), &WheelHandler::OnWheel, mPointer);
  }
}

void PointerRouter::Hover(Ref<Object> hit) {
  // Only the difference between the chains is told: when the pointer goes from one child to its
  // sibling, their shared ancestors hear neither exit nor enter.
  std::vector<Ref<Object>> before = std::exchange(mHovered, {});
  for (Ref<Object> object = hit; object; object = object->Parent()) mHovered.push_back(object);

  for (const Ref<Object>& object : before) {
    if (!Holds(mHovered, object)) SendTo(object, &HoverHandler::OnPointerExit, mPointer);
  }
  for (const Ref<Object>& object : mHovered) {
    if (!Holds(before, object)) SendTo(object, &HoverHandler::OnPointerEnter, mPointer);
  }
}

void PointerRouter::Press(Ref<Object> hit) {
  mPointer.pressPosition = mPointer.position;
  // These may be three objects: a press on a clickable child of a draggable list can still become
  // either a click or a drag.
  mPressed = FindHandler<PressHandler>(hit);
  mClickable = FindHandler<ClickHandler>(hit);
  mDraggable = FindHandler<DragHandler>(hit);
  SendTo(mPressed, &PressHandler::OnPointerDown, mPointer);
}

void PointerRouter::Move() {
  if (!mDraggable) return;
  if (!mDragging) {
    if (!IsFarEnoughToDrag(mPointer)) return;
    mDragging = true;
    // Final for this press, even if the pointer comes back to where it began.
    mClickable = {};
    if (mPressed != mDraggable) {
      // The pressed object hears its up now, as the drag belongs to another. Emptying mPressed
      // keeps Release from sending a second one. If both are the same object, the up waits for
      // Release.
      SendTo(std::exchange(mPressed, {}), &PressHandler::OnPointerUp, mPointer);
    }
    SendTo(mDraggable, &DragHandler::OnBeginDrag, mPointer);
  }
  SendTo(mDraggable, &DragHandler::OnDrag, mPointer);
}

void PointerRouter::Release(Ref<Object> hit) {
  SendTo(std::exchange(mPressed, {}), &PressHandler::OnPointerUp, mPointer);

  const Ref<Object> clickable = std::exchange(mClickable, {});
  // After a cancel the hit is empty, so a remembered target does not match and no click is sent.
  // Two empty ones do match, but SendTo then finds no handlers.
  if (clickable == FindHandler<ClickHandler>(hit)) {
    SendTo(clickable, &ClickHandler::OnPointerClick, mPointer);
  }

  const Ref<Object> draggable = std::exchange(mDraggable, {});
  // A press that never became a drag had no begin, so it gets no end.
  if (std::exchange(mDragging, false)) SendTo(draggable, &DragHandler::OnEndDrag, mPointer);
}

}  // namespace Quarrow
