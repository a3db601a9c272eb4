// How a UI object stood before an animator first moved it.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

struct RestPose {
  // Lets the layout around the object place it first, and then takes its pose: an animator further
  // up the tree is created before the layout has had its turn. The colour is kept only for an
  // animator that tints a graphic.
  static RestPose CaptureAfterLayout(Object& subject, Ref<Graphic> tinted = {});

  // False until the animator's object has first been active: there is nothing to animate from.
  bool IsCaptured() const { return static_cast<bool>(object); }

  void Restore() const;  // All but the rotation, which not every animator touches.
  void RestoreRotation() const;

  Ref<Object> object;
  Ref<RectTransform> rectTransform;  // May be empty, like the graphic.
  Ref<Graphic> graphic;

  Vec3 originalScale{1};
  Vec2 originalPosition{0};            // Anchored.
  Quat originalRotation = kUnrotated;  // In the world.
  Color originalColor;
};

}  // namespace Quarrow
