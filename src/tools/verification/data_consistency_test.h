// Checks that the running game has loaded the skill-ball table, and that four rows read as they
// should.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class DataConsistencyTest final : public Component {
 public:
  static void Describe(Schema<DataConsistencyTest>& s);

  void VerifyDataConsistency();

 private:
  static void VerifyLaserBall();
  static void VerifyHealBall();
  static void VerifyElectricBall();
  static void VerifyPoisonBall();
};

}  // namespace Quarrow
