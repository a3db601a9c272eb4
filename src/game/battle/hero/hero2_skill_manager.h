// The rules of the second hero, the gunner, as the shooter and the balls ask for them. Each answers
// for the current hero and level, and so changes nothing under any other hero.
#pragma once

#include <string>
#include <vector>

#include "game/services/bullet_type.h"

namespace Quarrow {

class Hero2SkillManager {
 public:
  Hero2SkillManager() = delete;

  // A mixed ball that carries Penetrate, Split, Speed or Crit.
  static bool IsBehaviorFusionBall(const std::vector<BulletType>& bulletTypes);
  static float GetBehaviorFusionDamageMultiplier(const std::vector<BulletType>& bulletTypes);
  static float GetBehaviorFusionTriggerRateMultiplier(const std::vector<BulletType>& bulletTypes);

  static float GetAttackIntervalMultiplier();
  static float GetSpeedBonus();
  static float GetFireCoverageDamageBonus(int bulletCount);

  // Whether a new ball of these types brings plain balls with it.
  static bool ShouldTriggerBarrageSuppression(const std::vector<BulletType>& bulletTypes);

  // Rolls for one shot; draws a number only when the rule applies to the ball.
  static bool ShouldTriggerBaseBallPenetrate(const std::vector<BulletType>& bulletTypes);

  // A status listing for developers.
  static std::string GetSkillDescription();
};

}  // namespace Quarrow
