// Holds the second hero's rules against a table of cases. The stored hero and that hero's level are
// switched for each case, and always put back.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/services/bullet_type.h"

namespace Quarrow::Test {

class Hero2SkillTest final : public Component {
 public:
  struct Hero2SkillTestData {
    static void Describe(Schema<Hero2SkillTestData>& s);

    int heroLevel = 0;  // As stored: from 0.
    std::vector<BulletType> testBulletTypes;
    bool expectedBarrageSuppression = false;
    bool expectedIsBehaviorFusion = false;
    float expectedDamageMultiplier = 1;
    float expectedTriggerRateMultiplier = 1;
    float expectedAttackIntervalMultiplier = 1;
    float expectedSpeedBonus = 0;
  };

  static void Describe(Schema<Hero2SkillTest>& s);

  Hero2SkillTest();

  void RunTests();
  static bool RunSingleTest(const Hero2SkillTestData& testCase);  // Whether it passed.
  void ShowSkillDescription();

  std::vector<Hero2SkillTestData> testCases;
};

}  // namespace Quarrow::Test
