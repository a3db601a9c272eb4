// The primary pointer (the mouse or the first finger) and the keys. The host posts what happens
// between frames; the game reads it as the state of the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/world.h"

namespace Quarrow {

enum class Key { Space, J, Backspace, Return };

struct PointerEvent {
  // Cancel releases the pointer without a click: the window lost focus.
  enum class Kind { Move, Down, Up, Cancel, Wheel };

  Kind kind = Kind::Move;
  Vec2 position;          // In screen pixels, from the bottom left.
  int pointer = 0;        // Which mouse or finger. While one is down, the others are ignored.
  float wheel = 0;        // Notches; positive is away from the user.
  bool isFinger = false;  // Once lifted, it is over nothing.
};

class Input final : public Service {
 public:
  static Input& Current() { return World::Current().Get<Input>(); }

  void Post(const PointerEvent& event);
  void PostKey(Key key) { mPosted.keys.push_back(key); }
  void PostText(std::string_view typed) { mPosted.text += typed; }

  // A quick tap goes both down and up within one frame.
  Vec2 PointerPosition() const { return mPosition; }
  bool PointerHeld() const { return mHeld; }
  bool PointerWentDown() const;
  bool PointerWentUp() const;
  const std::vector<PointerEvent>& PointerEvents() const { return mFrame.pointer; }  // In order.

  bool KeyWentDown(Key key) const;
  const std::string& TypedText() const { return mFrame.text; }

  void BeginFrame() override;

  bool wantsText = false;  // A text field has the focus: the host offers a keyboard.

 private:
  struct Events {
    std::vector<PointerEvent> pointer;
    std::vector<Key> keys;
    std::string text;
  };

  Events mPosted, mFrame;
  std::optional<int> mPrimary;
  Vec2 mPosition;
  bool mHeld = false;
};

}  // namespace Quarrow
