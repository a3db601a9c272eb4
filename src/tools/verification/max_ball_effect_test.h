// Lists each element beside its evolved form, plays a hit of each through, and checks that no
// evolved ball grows weaker with a level.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/services/tables/skill_ball_table.h"

namespace Quarrow {

class MaxBallEffectTest final : public Component {
 public:
  static void Describe(Schema<MaxBallEffectTest>& s);

  void VerifyAllMaxBallConfigs();
  void SimulateMaxBallInheritance();
  void VerifyProgressionBalance();

 private:
  static void VerifyFireMaxConfig();
  static void VerifyElectricMaxConfig();
  static void VerifyPoisonMaxConfig();
  static void VerifyIceMaxConfig();
  static void CheckProgression(std::string_view skillName, const SkillBallInfo* info,
                               std::string_view unit);
};

}  // namespace Quarrow
