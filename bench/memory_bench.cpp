// What fifty battles, each with its scene reload, leave behind.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>

#include "engine/host/offscreen_canvas.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"
#include "support/game/game_world.h"
#include "support/game/scripted_player.h"

namespace Quarrow {
namespace {

constexpr Vec2 kScreenSize{540, 960};
constexpr int kBattles = 50;
constexpr int kBattlesPerReading = 10;
constexpr int kLevels = 5;  // Played over and over, so that every reading has met the same content.
constexpr int kFramesPerDrawing = 30;

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// GL cannot list its objects, but hands out small numbers for them.
int CountGlObjects() {
  constexpr GLuint kHighestName = 100'000;
  int count = 0;
  for (GLuint name = 1; name <= kHighestName; ++name) {
    count += glIsTexture(name) + glIsBuffer(name) + glIsVertexArray(name) + glIsProgram(name) +
             glIsFramebuffer(name) + glIsRenderbuffer(name);
  }
  return count;
}

// The software renderer keeps its textures on the heap, so the drawn figures include them.
void MemoryOverBattles(benchmark::State& state, bool drawn) {
  GameWorld world;
  world.GetWorld().screen.size = kScreenSize;
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  std::optional<OffscreenCanvas> canvas;
  if (drawn) canvas.emplace();
  world.Boot();

  ScriptedPlayer player(world, 1);
  player.onFrame = [&] {
    if (canvas && world.GetWorld().time.frame % kFramesPerDrawing == 0) canvas->Render();
    world.ForgetLog();
  };
  int battles = 0;
  for (auto _ : state) {
    GameData::SetCurGameLevel(battles % kLevels);
    player.PlayBattle();
    player.VisitMenus();
    if (++battles % kBattlesPerReading != 0) continue;
    state.counters[Format("heapMB@{0}", battles)] = HeapMegabytes();
    if (canvas) state.counters[Format("glObjects@{0}", battles)] = CountGlObjects();
  }
}
BENCHMARK_CAPTURE(MemoryOverBattles, headless, false)
    ->Iterations(kBattles)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverBattles, drawn, true)->Iterations(kBattles)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quarrow
