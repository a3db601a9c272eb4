// A band through a list of points, turned to face the camera. A sprite is stretched along it, with
// its left edge at the start.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Quarrow {

class LineRenderer final : public Renderer {
 public:
  static void Describe(Schema<LineRenderer>& s);

  void SetWidth(float width) { startWidth = endWidth = width; }
  Vec3 WorldPoint(int index) const;  // Raises when there is none.

  void Draw(Stage& stage, const Pose& pose) override;

  std::vector<Vec3> points;
  bool useWorldSpace = true;  // Otherwise the points are local to the object.
  float startWidth = 0.1f;    // In world units, whatever the object's scale.
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  Asset<Sprite> sprite;
  float jitter = 0;  // Above 0, the line is drawn as a flickering zigzag that strays so far.
};

}  // namespace Quarrow
