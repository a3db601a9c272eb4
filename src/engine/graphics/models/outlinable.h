// Washes every mesh on and below its object with a fill colour, as strongly as that colour's alpha.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class Outlinable final : public Component {
 public:
  static void Describe(Schema<Outlinable>& s) {
    s.Setting("_PublicColor", &Outlinable::fillColor);
    s.Setting("strength", &Outlinable::strength).Range(0, 1).Tooltip("颜色完全不透明时的罩色强度");
  }

  Color Wash() const { return {fillColor.r, fillColor.g, fillColor.b, fillColor.a * strength}; }

  Color fillColor{1, 1, 1, 0};  // "_PublicColor".
  float strength = 1;
};

}  // namespace Quarrow
