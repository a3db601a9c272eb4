#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/allocations/counted_allocations.h"
#include "support/game/busy_battle.h"

namespace Quarrow {
namespace {

benchmark::Counter PerIteration(std::int64_t total) {
  return {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

// One headless frame with that many balls in flight among 150 monsters.
void BattleFrame(benchmark::State& state) {
  BusyBattle battle(static_cast<int>(state.range(0)));
  const std::int64_t damageBefore = battle.DamageDealt();
  const std::int64_t allocationsBefore = AllocationsOnThisThread();
  for (auto _ : state) battle.Frame();
  state.counters["allocations"] = PerIteration(AllocationsOnThisThread() - allocationsBefore);
  state.counters["damage"] = PerIteration(battle.DamageDealt() - damageBefore);
}
BENCHMARK(BattleFrame)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The same frame in an empty lane, where the balls only fly, bounce and come back. Without the aim
// line and the HUD, nothing in it may allocate: the battle tests hold it to that.
void BallSteps(benchmark::State& state) {
  BusyBattle battle(100, /*monsters=*/0);
  battle.LeaveOnlyTheBalls();
  battle.Frame();

  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationsOnThisThread();
    battle.Frame();
    allocations += AllocationsOnThisThread() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("Balls that hit no monster allocated");
}
BENCHMARK(BallSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quarrow
