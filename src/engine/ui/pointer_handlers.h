// How a component hears the pointer: it derives from the handlers that it needs. An event goes to
// the graphic under the pointer and travels up its ancestors to the first object with a handler of
// that kind, where every such handler hears it. Handlers run at any time scale.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace Quarrow {

// Positions are in screen pixels.
struct PointerData {
  Vec2 position{0};
  Vec2 pressPosition{0};
  float wheel = 0;  // Notches; positive is away from the user.
};

// Every down is followed by an up, wherever the pointer is by then.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
};

// A press and a release on the same object, with no drag between them.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerData&) = 0;
};

// Unlike the others, these reach the object under the pointer and all of its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerData&) {}
  virtual void OnPointerExit(const PointerData&) {}
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerData&) = 0;
};

template <class Handler>
using PointerHook = void (Handler::*)(const PointerData&);

// The running components of an object that are handlers of that kind.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(Ref<Object> object) {
  if (!object) return {};
  std::vector<Ref<Component>> handlers = object->GetAll<Component>();
  std::erase_if(handlers, [](const Ref<Component>& component) {
    return !component->IsRunning() || !dynamic_cast<Handler*>(component.Get());
  });
  return handlers;
}

// The object itself, or its nearest ancestor, with a handler of that kind.
template <class Handler>
Ref<Object> FindHandler(Ref<Object> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler>
void SendTo(Ref<Object> object, PointerHook<Handler> hook, const PointerData& pointer) {
  for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
    Guard(component.Get(), [&] { (dynamic_cast<Handler&>(*component).*hook)(pointer); });
  }
}

// For a handler that wants an event to travel on:
//   PassToAncestors(Owner(), &DragHandler::OnDrag, pointer);
template <class Handler>
void PassToAncestors(const Object& object, PointerHook<Handler> hook, const PointerData& pointer) {
  SendTo(FindHandler<Handler>(object.Parent()), hook, pointer);
}

}  // namespace Quarrow
