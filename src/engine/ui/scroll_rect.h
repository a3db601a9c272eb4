// Scrolls its content inside the content's parent, by drag, fling and wheel. Wherever code puts the
// content, it is brought back into range before it is drawn.
//
//   Scroll View:
//     RectTransform: {anchor: stretch}
//     Image: {color: "#00000000"}   # Lets a drag begin between the items.
//     ScrollRect: {content: Viewport/Content}
//     children:
//       Viewport:
//         RectTransform: {anchor: stretch}
//         ClipRect:
//         children:
//           Content:
//             RectTransform: {anchor: stretch-top, pivot: top, size: [0, 4000]}
#pragma once

#include <optional>

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

class ScrollRect final : public Component,
                         public PressHandler,
                         public DragHandler,
                         public WheelHandler {
 public:
  static void Describe(Schema<ScrollRect>& s);

  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerData&) override { mVelocity = Vec2(0); }
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData&) override;
  void OnWheel(const PointerData& pointer) override;

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float speedKept = 0.1f;
  float wheelStep = 160;

 private:
  std::optional<Vec2> InViewport(Vec2 screenPoint) const;
  void ScrollBy(Vec2 distance);  // Or as far as leaves the content in range.

  std::optional<Vec2> mGrip;  // Where the pointer is in the viewport, while it drags.
  Vec2 mVelocity{0};          // Canvas units a real second.
  Vec2 mLastPosition{0};      // The content's, at the end of the last frame.
};

}  // namespace Quarrow
