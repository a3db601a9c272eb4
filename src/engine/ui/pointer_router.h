// Turns the frame's pointer input into the events of pointer_handlers.h.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer_handlers.h"

namespace Quarrow {

// The object of the topmost graphic that takes the pointer at a point of the screen, in pixels.
Ref<Object> HitAt(Vec2 screenPoint);

// The object that a tap there would click, if any.
Ref<Object> ClickTargetAt(Vec2 screenPoint);

class PointerRouter final : public Service {
 public:
  void DispatchEvents() override;

 private:
  void Dispatch(const PointerEvent& event);
  void Hover(Ref<Object> hit);
  void Press(Ref<Object> hit);
  void Move();
  void Release(Ref<Object> hit);

  PointerData mPointer;
  std::vector<Ref<Object>> mHovered;  // From the object under the pointer up to its canvas.
  Ref<Object> mPressed, mClickable, mDraggable;
  bool mDragging = false;
};

}  // namespace Quarrow
