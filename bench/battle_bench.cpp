#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/graphics/effects/line_renderer.h"
#include "game/navigation/ui_manager.h"
#include "support/game/busy_battle.h"

namespace {

std::int64_t gAllocations = 0;  // By the whole program.

}  // namespace

// The whole family, so that no memory is taken by one allocator and given back to another. Out of
// line, for the compiler would otherwise see new memory given to free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace Quarrow {
namespace {

benchmark::Counter PerIteration(std::int64_t total) {
  return {static_cast<double>(total), benchmark::Counter::kAvgIterations};
}

// One headless frame with that many balls in flight among 150 monsters.
void BattleFrame(benchmark::State& state) {
  BusyBattle battle(static_cast<int>(state.range(0)));
  const std::int64_t damageBefore = battle.DamageDealt();
  const std::int64_t allocationsBefore = gAllocations;
  for (auto _ : state) battle.Frame();
  state.counters["allocations"] = PerIteration(gAllocations - allocationsBefore);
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
  UIManager::Instance()->CloseView(UIPanel::GamingPanel);
  battle.Shooter().SetCanControl(false);
  battle.Shooter().Owner().Get<LineRenderer>()->SetEnabled(false);
  battle.Frame();

  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = gAllocations;
    battle.Frame();
    allocations += gAllocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("Balls that hit no monster allocated");
}
BENCHMARK(BallSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quarrow
