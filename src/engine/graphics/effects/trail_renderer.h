// A band that follows its object and fades behind it. It knows only where the object was drawn, so
// it costs nothing while nothing is.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Quarrow {

class TrailRenderer final : public Renderer {
 public:
  static void Describe(Schema<TrailRenderer>& s);

  void OnEnable() override { mMarks.clear(); }
  void Draw(Stage& stage, const Pose& pose) override;

  float time = 0.25f;        // Seconds of game time that a place stays in the trail.
  float minDistance = 0.3f;  // Between the places that it remembers.
  float startWidth = 0.3f;   // At the object; in world units.
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  Asset<Sprite> sprite;  // Stretched along it, with its left edge at the object.

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  std::vector<Mark> mMarks;  // Oldest first.
};

}  // namespace Quarrow
