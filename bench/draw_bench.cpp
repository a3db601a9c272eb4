// Drawing at 540 by 960, to the last pixel. The game's own frame is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/models/mesh_renderer.h"
#include "engine/host/offscreen_canvas.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "support/game/busy_battle.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

constexpr Vec2 kScreenSize{540, 960};
constexpr int kWarmUpFrames = 60;  // Shaders are compiled and pictures rasterised on first use.

void DrawEachFrame(benchmark::State& state, const std::function<void()>& step) {
  World::Current().screen.size = kScreenSize;
  OffscreenCanvas canvas;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    step();
    canvas.Render();
  }

  int mostDrawCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    step();
    state.ResumeTiming();
    canvas.Render();
    mostDrawCalls = std::max(mostDrawCalls, canvas.DrawCalls());
  }
  state.counters["drawCalls"] = mostDrawCalls;
}

// The software renderer works on every core, so its CPU time is several times the real time.
void TimeAllThreads(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(200)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

// 100 balls among 150 monsters, with all their effects and damage numbers, under the HUD.
void DrawFrame(benchmark::State& state) {
  BusyBattle battle(100);
  DrawEachFrame(state, [&] { battle.Frame(); });
}
BENCHMARK(DrawFrame)->Apply(TimeAllThreads);

// The screen that those taps lead to.
void DrawMenu(benchmark::State& state, const std::vector<std::string>& taps) {
  GameWorld world;
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  world.Boot();
  for (const std::string& button : taps) {
    world.RunFor(1);
    TapOn(world, button);
  }
  DrawEachFrame(state, [&] { world.Step(); });
}
BENCHMARK_CAPTURE(DrawMenu, begin, {})->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(DrawMenu, heroes, {kHeroesTab})->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(DrawMenu, hero, {kHeroesTab, Card(0)})->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(DrawMenu, talents, {kTalentsTab})->Apply(TimeAllThreads);

// 2,000 lit cubes of one mesh, each in a colour of its own, seen in perspective.
void DrawCubes(benchmark::State& state) {
  TestWorld world;
  world.Spawn("{position: [0, 45, -30], rotation: [40, 0, 0], Camera: }");
  world.Spawn("{rotation: [50, -30, 0], Light: }");
  const Ref<Object> cube =
      world.Spawn("{MeshFilter: {mesh: Models/Cube}, MeshRenderer: {material: {shader: Lit}}}");
  for (int i = 0; i < 2000; ++i) {
    const Vec3 place(i % 40 * 2 - 39, 0, i / 40 * 2);
    Instantiate(cube->Get<MeshRenderer>(), place)
        ->OwnMaterial()
        ->SetColor({i / 1999.f, 0.5f, 1, 1});
  }
  DrawEachFrame(state, [&] { world.Step(); });
}
BENCHMARK(DrawCubes)->Apply(TimeAllThreads);

// Forty lines of English and Chinese on a canvas, with an outline, filling the screen.
void DrawText(benchmark::State& state) {
  TestWorld world;
  const Ref<Object> canvas = world.Spawn("{RectTransform: , Canvas: , CanvasScaler: }");
  for (int line = 0; line < 40; ++line) {
    world.Spawn(Format("{RectTransform: {position: [0, {0}], size: [1080, 48]}, RichText: {text: "
                       "'Wave {1} <color=#FFD040>伤害 {2}</color> the quick brown fox jumps', "
                       "fontSize: 40, outline: 3}}",
                       940 - line * 48, line, line * 37),
                canvas);
  }
  DrawEachFrame(state, [&] { world.Step(); });
}
BENCHMARK(DrawText)->Apply(TimeAllThreads);

}  // namespace
}  // namespace Quarrow
