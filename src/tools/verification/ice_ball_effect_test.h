// Checks the ice ball's durations and its evolved form's freeze chances, and tells what a hit does
// at each level.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class IceBallEffectTest final : public Component {
 public:
  static void Describe(Schema<IceBallEffectTest>& s);

  void TestIceBallConfig();
  void SimulateIceCollision();
};

}  // namespace Quarrow
