// For recording videos: a hand that follows the pointer and shows its presses.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

// Shows its first child while the pointer is up and its second while it is down, and a little
// longer, so that even the quickest tap shows. It counts in real time, as the recording runs, so a
// paused or hurried game changes nothing.
class HandUI final : public Component {
 public:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  static constexpr float mCD = 0.1f;  // In real seconds.

  Ref<Object> hand0;
  Ref<Object> hand1;
  float mCurCountTime = 0;
};

// Lies on the overlay's canvas. Space shows and hides the hand, and J the level field.
class CanvasControl final : public Component {
 public:
  static void Describe(Schema<CanvasControl>& s);

  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<HandUI> handUI;
  Ref<InputField> jumpLevelUI;

 private:
  Ref<RectTransform> mHandRT;
  Ref<RectTransform> mCanvasRT;

  // Canvas units to a pixel.
  float mXScale = 1;
  float mYScale = 1;
};

}  // namespace Quarrow
