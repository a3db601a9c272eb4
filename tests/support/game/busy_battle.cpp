/*
 * Fills a battle with monsters and balls, then keeps every ball in flight. The constructor
 * restores the shipped skill rows over BallWorld's round ones, places the crowd, hands out the
 * balls and runs warm-up frames. Each Frame empties the shooter's queue before it steps the world.
 */
#include "support/game/busy_battle.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/resources.h"
#include "game/navigation/ui_manager.h"
#include "support/game/skill_rows.h"

namespace Quarrow {
namespace {

constexpr int kOuterColumn = 4;
constexpr int kFarthestRow = 20;
constexpr int kCorridorEnd = 14;
constexpr int kFirstMonsterId = 1001;
constexpr int kMonsterKinds = 10;
constexpr int kEndlessHealth = std::numeric_limits<int>::max();
constexpr int kBallLevel = 3;
constexpr float kWidestAim = 1.5f;  // Sideways for each unit ahead.
constexpr int kWarmUpFrames = 360;

}  // namespace

BusyBattle::BusyBattle(int balls, int monsters) : BallWorld({.shooting = true}) {
  LoadShippedSkillRows();

  Spawner().monsterMoveSpeed = 0;
  // Rows fill from the far end. With 150 monsters, rows 20 to 15 take nine each, 54 in all, and
  // the other 96 fill rows 14 to 3 with eight each.
  for (int z = kFarthestRow; monsters > 0; --z) {
    for (int x = -kOuterColumn; x <= kOuterColumn && monsters > 0; ++x) {
      if (z <= kCorridorEnd && x == 0) continue;
      const std::string id = std::to_string(kFirstMonsterId + monsters % kMonsterKinds);
      mMonsters.push_back(Place(x, z, kEndlessHealth, /*attack=*/1, id));
      --monsters;
    }
  }
  while (Count(Shooter().AllBullets()) < balls) {
    const int index = Count(Shooter().AllBullets());
    // Balls 0 to 5 get types 0, 0, 0, 1, 0 and 2.
    const int type = index % 2 == 0 ? 0 : index / 2 % kBulletTypeCount;
    Give({static_cast<BulletType>(type)}, kBallLevel);
  }
  for (int frame = 0; frame < kWarmUpFrames; ++frame) Frame();
}

std::int64_t BusyBattle::DamageDealt() const {
  // Summed in 64 bits, for a few monsters' losses together can exceed an int.
  std::int64_t damage = 0;
  for (const Ref<Monster> monster : mMonsters) damage += kEndlessHealth - monster->Stats().HP;
  return damage;
}

void BusyBattle::Frame(const std::function<void()>& draw) {
  // Ends because Launch erases the ball from this queue.
  while (!Shooter().CurrentBullets().empty()) {
    Launch(Shooter().CurrentBullets().back(), {0, 0}, {mAim.Range(-kWidestAim, kWidestAim), 1});
  }
  Step(HeadlessHost::kFrame, draw);
}

void BusyBattle::LeaveOnlyTheBalls() {
  UIManager::Instance()->CloseView(UIPanel::GamingPanel);
  Shooter().SetCanControl(false);
  Shooter().Owner().Get<LineRenderer>()->SetEnabled(false);
}

}  // namespace Quarrow
