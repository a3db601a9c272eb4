#include "engine/host/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/host/gl/painter.h"
#include "engine/host/sound_output.h"
#include "engine/host/vibration_output.h"
#include "engine/host/window_events.h"

namespace Quarrow {
namespace {

double FramePeriod(const Screen& screen) {
  return 1.0 / (screen.targetFrameRate > 0 ? screen.targetFrameRate : Screen().targetFrameRate);
}

}  // namespace

// They follow one world's voices and vibrations, and so begin afresh with each.
struct WindowHost::Outputs {
  SoundOutput sound;
  VibrationOutput vibration;
};

WindowHost::WindowHost(const WindowSetup& window, WorldSetup world)
    : mWindow(window), mPainter(std::make_unique<Gl::Painter>()) {
  StartWorld(std::move(world));
}

WindowHost::~WindowHost() = default;

void WindowHost::Run(WindowTool* tool) {
  WindowTool noTool;
  if (!tool) tool = &noTool;

  double lastStart = mClock.MonotonicSeconds();
  double due = lastStart;
  while (!mClosing) {
    tool->BetweenFrames();
    TakeEvents(*tool);
    const double start = mClock.MonotonicSeconds();
    RunFrame(static_cast<float>(start - std::exchange(lastStart, start)), *tool);
    ApplyWishes(*tool);

    // A late frame is not made up for by hurrying the next.
    const double now = mClock.MonotonicSeconds();
    due = std::max(due + FramePeriod(mWorld->screen), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
  }
  mWorld->Quit();
}

void WindowHost::StartWorld(WorldSetup setup) {
  if (mWorld) mWorld->Quit();
  mOutputs.reset();
  mWorld.reset();
  mWorld = std::make_unique<World>(std::move(setup), mClock);
  mWorld->screen.size = mWindow.SizeInPixels();
  mOutputs = std::make_unique<Outputs>();
}

void WindowHost::TakeEvents(WindowTool& tool) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Close();
    if (!tool.TakeEvent(event)) {
      PostToInput(event, mWindow.SizeInPoints(), mWindow.SizeInPixels(), Input::Current());
    }
  }
}

void WindowHost::RunFrame(float realSeconds, WindowTool& tool) {
  mWorld->screen.size = tool.ScreenSize(mWindow.SizeInPixels());
  mWorld->RunFrame(realSeconds, [&] {
    mOutputs->sound.Follow(Mixer::Current());
    mOutputs->vibration.Follow(Vibrator::Current());
    if (mWindow.IsMinimised()) return;
    mPainter->Paint();
    mPainter->Result().CopyTo(Gl::Framebuffer::kWindow);
    tool.Draw();
    mWindow.Present();
  });
}

void WindowHost::ApplyWishes(const WindowTool& tool) const {
  mWorld->screen.neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  const bool wantsText = Input::Current().wantsText || tool.WantsText();
  if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
    wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

}  // namespace Quarrow
