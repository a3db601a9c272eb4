// The battle fixture with the means to hand out balls and send them on their way.
#pragma once

#include <vector>

#include "game/battle/balls/shoot_manager.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "support/game/battle_world.h"

namespace Quarrow {

// Unless it plays the shipped tables, every type deals 100% of the hero's attack at level 1 and 10%
// more with each of its five levels, and all its level values are 0.
class BallWorld : public BattleWorld {
 public:
  explicit BallWorld(const BattleSetup& setup = {});

  static ShootManager& Shooter() { return *ShootManager::Instance(); }
  static SkillDamageManager& Skills() { return *SkillDamageManager::Instance(); }

  static const SkillBallInfo& Row(BulletType type);

  // A new owned ball, at the end of the queue.
  static Ref<BaseBullet> Give(const std::vector<BulletType>& types, int level = 1);

  // Takes a ball from the queue, as a shot does, but from anywhere in the balls' plane.
  static Ref<BaseBullet> Launch(Ref<BaseBullet> ball, Vec2 from, Vec2 direction);

  static bool IsQueued(Ref<BaseBullet> ball);

  void FixedSteps(int count);
};

}  // namespace Quarrow
