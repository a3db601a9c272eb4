// Hundreds of balls take a step fifty times a second, so a step may not allocate.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "support/allocations/counted_allocations.h"
#include "support/game/busy_battle.h"

namespace Quarrow {
namespace {

// In an empty lane the balls only fly, bounce off the walls, turn at the far wall and come back to
// be shot again. The HUD and the aim line are out of the way, since they are no part of a step.
TEST(BallSteps, AllocateNothingBetweenHits) {
  BusyBattle battle(100, /*monsters=*/0);
  battle.LeaveOnlyTheBalls();
  battle.Frame();

  std::int64_t allocations = 0;
  std::set<const BaseBullet*> cameBack;
  for (int frame = 0; frame < 600; ++frame) {
    const std::int64_t before = AllocationsOnThisThread();
    battle.Frame();
    allocations += AllocationsOnThisThread() - before;
    for (const Ref<BaseBullet> ball : battle.Shooter().CurrentBullets()) {
      cameBack.insert(ball.Get());
    }
  }
  ASSERT_EQ(cameBack.size(), battle.Shooter().AllBullets().size()) << "Not every ball went round";
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace Quarrow
