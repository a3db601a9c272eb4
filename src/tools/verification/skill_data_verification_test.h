// Lists the level values of the balls that have a skill, and checks the laser's and the healing
// ball's.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tools/verification/skill_rows.h"

namespace Quarrow {

class SkillDataVerificationTest final : public Component {
 public:
  struct SkillTestResult {
    static void Describe(Schema<SkillTestResult>& s);

    BulletType type{};
    std::string name;
    std::vector<int> levelValues = std::vector<int>(kCheckedLevels);
    std::string source;
  };

  static void Describe(Schema<SkillDataVerificationTest>& s);

  void VerifySkillData();
  void ShowLaserConfig();
  void ShowHealConfig();

  static bool CheckLaserValues(const SkillBallInfo& info) {
    return GetLevelArray(info) == kLaserValues;
  }
  static bool CheckHealValues(const SkillBallInfo& info) {
    return GetLevelArray(info) == kHealValues;
  }

  std::vector<SkillTestResult> testResults;
};

}  // namespace Quarrow
