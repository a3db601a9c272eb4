// Shows a sprite in the world, centred in its object's x-y plane and seen from both sides. Its
// longer side is one unit, so the object's scale is its size. Turned by [90, 0, 0], it lies on the
// ground.
#pragma once

#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"

namespace Quarrow {

class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Schema<SpriteRenderer>& s);

  void Draw(Stage& stage, const Pose& pose) override;

  Asset<Sprite> sprite;  // Without one, nothing shows.
  Color color;
  bool billboard = false;  // Faces the camera, however its object is turned.

  // A billboard's turn on the screen.
  float spin = 0;              // Degrees a second.
  bool followsMotion = false;  // Its top leads the way.

 private:
  Quat BillboardRotation(const View& view, Vec3 position);

  std::optional<Vec3> mLastPosition;
  float mHeading = 0;  // In degrees.
};

}  // namespace Quarrow
