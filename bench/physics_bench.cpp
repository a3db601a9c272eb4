#include <benchmark/benchmark.h>
#include <ode/ode.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/copier.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

constexpr int kMonsters = 150;
constexpr Vec3 kMonsterSize{0.9f, 1, 0.9f};
constexpr float kRayLength = 0.5f;

// Nine abreast, somewhere on their way down the lane.
Vec3 MonsterCentre(int index) {
  const int column = index % 9 - 4, row = index / 9;
  return Vec3(column, 0.5f, 2.3f + row * 1.1f);
}

// The steps of balls all over the lane.
std::vector<Ray> ShortRays() {
  Generator random;
  std::vector<Ray> rays(4096);
  for (Ray& ray : rays) {
    ray.origin = {random.Range(-4.5f, 4.5f), 0.5f, random.Range(0.f, 21.f)};
    ray.direction = AngleAxis(random.Range(0.f, 360.f), kUp) * kForward;
  }
  return rays;
}

template <class Cast>
void CastShortRays(benchmark::State& state, const Cast& cast) {
  const std::vector<Ray> rays = ShortRays();
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cast(rays[next++ % rays.size()]));
}

void RayCastEngine(benchmark::State& state) {
  TestWorld world;
  for (int i = 0; i < kMonsters; ++i) {
    const Ref<Object> monster = world.Spawn("{layer: Monster, BoxCollider: {}}");
    monster->SetPosition(MonsterCentre(i));
    monster->SetLocalScale(kMonsterSize);
  }
  const LayerMask mask = LayerMask::Named("Monster");
  CastShortRays(state, [&](const Ray& ray) {
    return Physics::CastRay(ray.origin, ray.direction, kRayLength, mask);
  });
}
BENCHMARK(RayCastEngine)->Name("RayCast/engine");

// The same tree and the same axes as the engine's: ODE's x, y and z are our z, x and y.
void RayCastBare(benchmark::State& state) {
  dInitODE2(0);
  const dVector3 centre{0.5, 0.5, 0};
  const dVector3 extents{32, 32, 32};
  const dSpaceID space = dQuadTreeSpaceCreate(nullptr, centre, extents, 5);
  for (int i = 0; i < kMonsters; ++i) {
    const Vec3 at = MonsterCentre(i);
    dGeomSetPosition(dCreateBox(space, kMonsterSize.z, kMonsterSize.x, kMonsterSize.y), at.z, at.x,
                     at.y);
  }

  const dGeomID probe = dCreateRay(nullptr, kRayLength);
  CastShortRays(state, [&](const Ray& ray) {
    const auto [from, way] = ray;
    dGeomRaySet(probe, from.z, from.x, from.y, way.z, way.x, way.y);
    dContactGeom nearest{.depth = dInfinity};
    dSpaceCollide2(probe, reinterpret_cast<dGeomID>(space), &nearest,
                   [](void* data, dGeomID a, dGeomID b) {
                     auto& nearest = *static_cast<dContactGeom*>(data);
                     dContactGeom hit;
                     if (dCollide(a, b, 1, &hit, sizeof hit) && hit.depth < nearest.depth) {
                       nearest = hit;
                     }
                   });
    return nearest.depth;
  });

  dGeomDestroy(probe);
  dSpaceDestroy(space);
  dCloseODE();
}
BENCHMARK(RayCastBare)->Name("RayCast/bare");

// One fixed step of 300 pieces, each of which is thrown up again every two seconds.
void DebrisStep300(benchmark::State& state) {
  constexpr int kStepsBetweenThrows = 100;
  TestWorld world;
  world.Spawn("{layer: Ground, BoxCollider: {centre: [0, -1, 0], size: [100, 2, 100]}}");
  std::vector<Ref<RigidBody>> pieces(300);
  for (Ref<RigidBody>& piece : pieces) {
    piece = world.Spawn("{BoxCollider: {size: 0.2}, RigidBody: {collidesWith: [Ground]}}")
                ->Get<RigidBody>();
  }

  Generator random;
  std::size_t step = 0;
  for (auto _ : state) {
    for (std::size_t i = step++ % kStepsBetweenThrows; i < pieces.size();
         i += kStepsBetweenThrows) {
      pieces[i]->Owner().SetPosition(kUp);
      pieces[i]->SetVelocity(random.OnUnitSphere() * 2.f + kUp);
      pieces[i]->SetAngularVelocity(random.InUnitSphere() * 500.f);
    }
    world.Step(Time::kFixedStep);
  }
}
BENCHMARK(DebrisStep300)->Unit(benchmark::kMicrosecond);

// Monsters that nothing kills stand in a queue nine abreast, a unit apart, far beyond the square
// that the quadtree divides. Each is in place, as after the first search of its frame.
std::vector<Ref<Object>> Queue(TestWorld& world, int count) {
  world.WriteContent("QueuedBox.yaml", "{layer: Monster, BoxCollider: {size: [0.94, 1, 0.94]}}");
  const Ref<Object> box = Resources::LoadTemplate("QueuedBox");
  std::vector<Ref<Object>> queue;
  for (int i = 0; i < count; ++i) {
    queue.push_back(Instantiate(box));
    queue.back()->SetPosition(Vec3(i % 9 - 4, 0.5f, 3 + i / 9));
  }
  Physics::OverlapSphere({}, 1, LayerMask::Named("Monster"));
  return queue;
}

// Writes over more memory than the processor's caches hold. Solids that were just made are still
// in the caches if they are few, and mostly out of them if they are many: after this, none of any
// number are, as when a crowd has stood a while beside all else that a frame does.
void LeaveCachesCold() {
  static std::vector<char> other(std::size_t{96} << 20);
  for (std::size_t i = 0; i < other.size(); i += 64) ++other[i];
  benchmark::DoNotOptimize(other.data());
  benchmark::ClobberMemory();
}

// What a benchmark of taking solids down reports: how long each took, in seconds.
benchmark::Counter PerSolid(int count) {
  return {static_cast<double>(count),
          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// Each of them destroyed in one frame, in no order or in the order they were made, the search of
// the next frame, which sweeps up what they left in the library's spaces, and their memory, which
// the frames after would free a share at a time. Either straight after they are made, or from cold
// caches.
void SolidsDestroyedInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool shuffled = state.range(1) != 0;
  const bool cold = state.range(2) != 0;
  std::unique_ptr<TestWorld> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();
    world = std::make_unique<TestWorld>();
    std::vector<Ref<Object>> queue = Queue(*world, count);
    Generator random(count);
    for (int i = 0; shuffled && i < count; ++i) std::swap(queue[i], queue[random.Range(i, count)]);
    if (cold) LeaveCachesCold();
    state.ResumeTiming();

    for (const Ref<Object>& box : queue) box->Destroy();
    world->Step();
    Physics::OverlapSphere({}, 1, LayerMask::Named("Monster"));
    World::Current().GetScene().FreeAllDestroyed();
  }
  state.counters["per solid"] = PerSolid(count);
}
BENCHMARK(SolidsDestroyedInOneFrame)
    ->ArgsProduct({{1000, 10'000, 30'000}, {1, 0}, {0, 1}})
    ->ArgNames({"", "shuffled", "cold"})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void SolidsTakenDownWithTheirWorld(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<TestWorld>();
    Queue(*world, count);
    state.ResumeTiming();

    world.reset();
  }
  state.counters["per solid"] = PerSolid(count);
}
BENCHMARK(SolidsTakenDownWithTheirWorld)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarrow
