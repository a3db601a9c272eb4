// The game as a player gets it: in a window of 540 by 960, in real time, from a fresh profile. The
// window is on the display if there is one, and else offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/host/window_host.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "game/battle/visuals/damage_text.h"
#include "game/services/ab_resource_mgr.h"
#include "game/setup/game_setup.h"
#include "support/game/menu_paths.h"
#include "support/game/on_screen.h"
#include "support/game/tactics.h"

namespace Quarrow {
namespace {

constexpr double kMomentSeconds = 1;
constexpr double kPatienceSeconds = 60;

WindowSetup BenchWindow() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/false);
  }
  return {.largestSize = {540, 960}};
}

class GameWindow {
 public:
  GameWindow() : mHost(BenchWindow(), SetUpGame(mFolder.Path()), GameWarmUp()) {
    RunUntil([] { return Object::Find("Canvas") && IsShown(kStartButton); });
  }

  // Answers how long it took in milliseconds, without the wait for the next.
  double Frame() {
    mHost.AwaitFrame();
    const double start = Time::Stopwatch();
    mHost.RunFrame(mNoTool);
    return (Time::Stopwatch() - start) * 1000;
  }

  // These answer their longest frame. The moment of `RunThrough` begins with the frame that brings
  // `event` about.
  double RunForAMoment() {
    double longest = 0;
    for (const double end = Time::Stopwatch() + kMomentSeconds; Time::Stopwatch() < end;) {
      longest = std::max(longest, Frame());
    }
    return longest;
  }

  double RunThrough(const std::function<bool()>& event) {
    const double first = RunUntil(event);
    return std::max(first, RunForAMoment());
  }

 private:
  double RunUntil(const std::function<bool()>& done) {
    double last = 0;
    for (const double end = Time::Stopwatch() + kPatienceSeconds; !done(); last = Frame()) {
      if (Time::Stopwatch() > end) throw Error("The game did not go on");
    }
    return last;
  }

  ScratchFolder mFolder;
  WindowTool mNoTool;
  WindowHost mHost;
};

void Post(PointerEvent::Kind kind, Vec2 pixel) { Input::Current().Post({kind, pixel}); }

void Tap(std::string_view path) {
  for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
    Post(kind, ScreenPointOf(ObjectAt(path)));
  }
}

void Aim(Tactics& tactics) {
  if (const std::optional<Vec3> point = tactics.AimPoint()) {
    Post(Input::Current().PointerHeld() ? PointerEvent::Kind::Move : PointerEvent::Kind::Down,
         Camera::Main()->WorldToScreenPoint(*point));
  }
}

// Only a run of this benchmark alone has the graphics driver still to load, as the game does.
void StartToMainScreen(benchmark::State& state) {
  std::optional<GameWindow> window;
  for (auto _ : state) window.emplace();
}
BENCHMARK(StartToMainScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The frame that loads the game scene afresh and draws the main screen.
void SceneReload(benchmark::State& state) {
  GameWindow window;
  for (auto _ : state) {
    World::Current().LoadScene(kGameSceneIndex);
    state.SetIterationTime(window.Frame() / 1000);
  }
}
BENCHMARK(SceneReload)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest frame, in milliseconds, of the second in which each thing first happens. Its CPU time
// over its real time is the number of cores that the game keeps busy.
void FirstBattle(benchmark::State& state) {
  GameWindow window;
  Tactics tactics(1);
  for (auto _ : state) {
    state.counters["menu"] = window.RunForAMoment();
    Tap(kStartButton);
    state.counters["start"] = window.RunForAMoment();
    state.counters["hit"] = window.RunThrough([&] {
      Aim(tactics);
      return !DamageTextMgr::Instance()->Owner().Children().empty();
    });
    state.counters["choice"] = window.RunThrough([&] {
      Aim(tactics);
      return IsShown("ChoosePanel");
    });
  }
}
BENCHMARK(FirstBattle)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Quarrow
