// The tutorial's overlay: an image that darkens the screen and takes the pointer, but for one round
// hole. Its material's shader has the properties "_CircleCenter", "_AspectRatio" and "_Radius".
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow {

class CircularMaskRaycast final : public Image {
 public:
  static void Describe(Schema<CircularMaskRaycast>& s);

  // Without a material the overlay is drawn without its hole, which the pointer still finds.
  void RefreshPos(Vec2 rCenter);
  void ResetRadius(float rValue);  // Of the hole that is drawn; the pointer still goes by `radius`.

  bool IsRaycastLocationValid(Vec2 rScreenPosition, const Camera& rEventCamera) const override;

  void OnCreate() override;
  void OnFixedStep() override { Owner().MakeLastSibling(); }  // Above views that open later.

  Vec2 circleCenter{0.5f};  // In fractions of the screen.
  float radius = 0.08f;     // In fractions of the overlay's height.

 private:
  bool HasMaterial();  // Logs once when it has none.

  Ref<RectTransform> mRectTransform;
  bool mToldOfNoMaterial = false;
};

}  // namespace Quarrow
