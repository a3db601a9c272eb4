// The strip of quads that lines and trails are drawn as.
#pragma once

#include <span>

#include "engine/graphics/stage.h"

namespace Quarrow {

struct Band {
  // Width and colour change evenly with the distance along the points.
  void Draw(Stage& stage, std::span<const Vec3> points) const;

  float startWidth, endWidth;
  Color startColor, endColor;
  const Texture* texture;
  const Material* material;
};

}  // namespace Quarrow
