#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/queries.h"
#include "game/battle/visuals/damage_text.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/services/ab_resource_mgr.h"
#include "support/allocations/counted_allocations.h"
#include "support/game/battle_world.h"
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

// Takes that many copies out of a pool at once, so that each is made, and gives them all back.
template <class T>
void FillPool(Pool<T>& pool, Ref<T> original, Object& parent, int count) {
  std::vector<Ref<T>> copies;
  for (int i = 0; i < count; ++i) copies.push_back(pool.Take(original, parent));
  for (const Ref<T>& copy : copies) pool.Return(copy);
}

// The frame of 100 balls beside that many switched-off copies of the battle's pooled visuals, in
// pools of their own that nothing takes from: an idle object should cost a frame nothing.
void IdleObjects(benchmark::State& state) {
  BusyBattle battle(100);
  const int idle = static_cast<int>(state.range(0));
  Object& parent = *Object::Create("IdleVisuals");
  Pool<DamageText> numbers;
  Pool<FragmentCube> cubes;
  Pool<PoolEffect> effects;

  // Damage numbers, debris and each pooled effect, in even shares.
  const std::vector<Ref<PoolEffect>>& effectKinds = EffectMgr::Instance()->poolEffectPrefabs;
  const int kinds = 2 + Count(effectKinds);
  const auto share = [&](int kind) { return idle / kinds + (kind < idle % kinds ? 1 : 0); };
  FillPool(numbers, DamageTextMgr::Instance()->Prefab, parent, share(0));
  FillPool(cubes, FragmentMgr::Instance()->cubePrefab, parent, share(1));
  for (int i = 0; i < Count(effectKinds); ++i) {
    FillPool(effects, effectKinds[i], parent, share(2 + i));
  }
  battle.Frame();

  const std::int64_t allocationsBefore = AllocationsOnThisThread();
  for (auto _ : state) battle.Frame();
  state.counters["allocations"] = PerIteration(AllocationsOnThisThread() - allocationsBefore);
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(4000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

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

// The frame that goes home from a battle of 30 waves of 1,000 monsters that nothing kills. The lane
// holds only so many before the rows stand still, so the rest are placed where the queue would
// have reached: nine abreast, a unit apart, from the hero back.
void FloodedBattleGoesHome(benchmark::State& state) {
  constexpr int kWaves = 30, kEachWave = 1000, kUnkillable = 10'000'000, kFramesAfter = 60;
  std::unique_ptr<BattleWorld> world;
  double slowestAfter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();
    BattleSetup setup;
    setup.waves.assign(kWaves, Wave(kEachWave, kForever, kUnkillable, 0));
    world = std::make_unique<BattleWorld>(setup);
    for (int i = 0; i < kWaves * kEachWave; ++i) {
      BattleWorld::Place(static_cast<float>(i % 9 - 4), static_cast<float>(3 + i / 9), kUnkillable,
                         0);
    }
    Physics::OverlapSphere({}, 1, Monster::Mask());  // Each in its place, as after a step.
    state.ResumeTiming();

    World::Current().LoadScene(kGameSceneIndex);  // As the pause page's home button does.
    world->Step();

    // The second that follows, which frees what the battle left, must stay smooth too.
    state.PauseTiming();
    for (int frame = 0; frame < kFramesAfter; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      world->Step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      slowestAfter = std::max(slowestAfter, took.count());
    }
    state.ResumeTiming();
  }
  state.counters["slowest_ms_after"] = slowestAfter;
}
BENCHMARK(FloodedBattleGoesHome)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarrow
