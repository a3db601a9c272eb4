/*
 * Gives tests balls whose damage is easy to reckon, and fires them without the aiming. The
 * constructor levels the skill rows before the battle starts. Give then adds a ball through the
 * shooter, Launch takes it off the queue and sets it moving, and FixedSteps lets it fly.
 */
#include "support/game/ball_world.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/game_time.h"
#include "support/game/skill_rows.h"

namespace Quarrow {

BallWorld::BallWorld(const BattleSetup& setup)
    : BattleWorld(setup, [&](BattleWorld&) {
        // Runs inside the base class's constructor, before this object is complete, so it may use
        // the setup but no BallWorld state.
        if (setup.shippedTables) return;
        EditSkillRows([](std::vector<SkillBallInfo>& rows) {
          for (SkillBallInfo& row : rows) {
            row.Attack = 100;
            row.LevelUpAddValue = 10;
            row.MaxLevel = 5;
            row.LevelValues.assign(row.MaxLevel, 0);
          }
        });
      }) {}

const SkillBallInfo& BallWorld::Row(BulletType type) { return *Skills().GetSkillInfoByType(type); }

Ref<BaseBullet> BallWorld::Give(const std::vector<BulletType>& types, int level) {
  // Counted before the shooter adds its ball, so it is the new ball's index.
  const int index = Count(Shooter().AllBullets());
  Shooter().GetBullet(types, level);
  return At(Shooter().AllBullets(), index);
}

Ref<BaseBullet> BallWorld::Launch(Ref<BaseBullet> ball, Vec2 from, Vec2 direction) {
  std::erase(Shooter().CurrentBullets(), ball);
  ball->Owner().SetPosition({from.x, Shooter().shootPos->Position().y, from.y});
  ball->Owner().SetActive(true);
  ball->SetDir({direction.x, 0, direction.y});
  ball->RefreshAllState();
  return ball;
}

bool BallWorld::IsQueued(Ref<BaseBullet> ball) { return Holds(Shooter().CurrentBullets(), ball); }

void BallWorld::FixedSteps(int count) {
  // Half steps keep a frame from running past the target. The loop watches the step counter, so
  // time must be running.
  const std::int64_t last = GetWorld().time.step + count;
  while (GetWorld().time.step < last) Step(Time::kFixedStep / 2);
}

}  // namespace Quarrow
