#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/host/offscreen_canvas.h"
#include "support/game/busy_battle.h"

namespace Quarrow {
namespace {

constexpr Vec2 kScreenSize{540, 960};
constexpr int kWarmUpFrames = 60;  // Shaders are compiled and pictures rasterised on first use.

// Drawing 100 balls among 150 monsters, to the last pixel. The battle's own frame is not timed.
void DrawFrame(benchmark::State& state) {
  BusyBattle battle(100);
  World::Current().screen.size = kScreenSize;
  OffscreenCanvas canvas;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    battle.Frame();
    canvas.Render();
  }

  int mostDrawCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.Frame();
    state.ResumeTiming();
    canvas.Render();
    mostDrawCalls = std::max(mostDrawCalls, canvas.DrawCalls());
  }
  state.counters["drawCalls"] = mostDrawCalls;
}
BENCHMARK(DrawFrame)
    ->Iterations(200)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarrow
