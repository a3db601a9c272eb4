/*
 * Drives a world from a window: each turn of the loop sleeps until a frame is due, hands SDL's
 * events to the tool or the game, runs the world's frame, and presents from inside it. The window,
 * painter and clock last as long as the host, while the world and its outputs are replaced
 * together by StartWorld.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "engine/host/bitmap.h"
#include "engine/host/gl/painter.h"
#include "engine/host/heap.h"
#include "engine/host/sound_output.h"
#include "engine/host/vibration_output.h"
#include "engine/host/window_events.h"
#include "engine/scene/resources.h"

namespace Quarrow {
namespace {

// A rate of zero or less falls back on a default Screen's rate, which also avoids dividing by
// zero.
double FramePeriod(const Screen& screen) {
  return 1.0 / (screen.targetFrameRate > 0 ? screen.targetFrameRate : Screen().targetFrameRate);
}

}  // namespace

// They follow one world's voices and vibrations, and so begin afresh with each.
struct WindowHost::Outputs {
  SoundOutput sound;
  VibrationOutput vibration;
};

WindowHost::WindowHost(const WindowSetup& window, WorldSetup world, const WarmUp& warmUp)
    : mWorld(std::make_unique<World>(std::move(world), mClock)) {
  // Loading the graphics driver is the longest part of the start, and the rest is done meanwhile.
  std::future<void> memory = PrepareMemory();
  // Holds warmUp by reference. If the window raises, the future's destructor still waits for the
  // thread, so the reference stays good.
  std::future<void> reading = std::async(std::launch::async, [&] { warmUp.ReadContent(); });
  mWindow = std::make_unique<Window>(window);
  memory.get();
  // Must come before ConnectWorld and the painter's work, since ReadContent needs the current
  // world to itself.
  reading.get();

  mPainter = std::make_unique<Gl::Painter>();
  ConnectWorld();
  warmUp.StartPictures(*mPainter);
  if (window.icon.empty()) return;
  if (const auto icon = Resources::Load<Texture>(window.icon)) {
    mWindow->SetIcon(Rasterise(*icon, 1));
  }
}

// Defined here because Outputs is complete only in this file. Members go in reverse order, so the
// painter goes before the window that owns the GL context.
WindowHost::~WindowHost() = default;

void WindowHost::Run(WindowTool* tool) {
  WindowTool noTool;
  while (!mClosing) {
    AwaitFrame();
    RunFrame(tool ? *tool : noTool);
  }
  mWorld->Quit();
}

// A late frame is not made up for by hurrying the next.
void WindowHost::AwaitFrame() {
  const double now = mClock.MonotonicSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(mFrameDue - now));
  // At 60 frames a second, a frame due at 10.000 and awaited at 9.990 puts the next at 10.017.
  // Awaited at 10.050, it does not sleep, and the next is due at 10.067.
  mFrameDue = std::max(mFrameDue, now) + FramePeriod(mWorld->screen);
}

void WindowHost::RunFrame(WindowTool& tool) {
  // Comes first, outside the world's frame, so that a tool may replace the world here and the rest
  // of the method uses the new one.
  tool.BetweenFrames();
  TakeEvents(tool);
  mWorld->screen.size = tool.ScreenSize(mWindow->SizeInPixels());
  const double start = mClock.MonotonicSeconds();
  mWorld->RunFrame(static_cast<float>(start - std::exchange(mFrameStart, start)),
                   [&] { Present(tool); });
  ApplyWishes(tool);
}

void WindowHost::StartWorld(WorldSetup setup) {
  mWorld->Quit();
  mOutputs.reset();
  // Destroyed before the new one is built; assigning over it would have both alive at once.
  mWorld.reset();
  mWorld = std::make_unique<World>(std::move(setup), mClock);
  ConnectWorld();
}

void WindowHost::ConnectWorld() {
  mWorld->screen.size = mWindow->SizeInPixels();
  mOutputs = std::make_unique<Outputs>();
  // Keeps the time spent building the world out of its first frame's step.
  mFrameStart = mClock.MonotonicSeconds();
}

void WindowHost::TakeEvents(WindowTool& tool) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Only sets a flag: the frame under way still finishes, and Run then leaves its loop.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Close();
    if (!tool.TakeEvent(event)) {
      PostToInput(event, mWindow->SizeInPoints(), mWindow->SizeInPixels(), Input::Current());
    }
  }
}

void WindowHost::Present(WindowTool& tool) {
  mOutputs->sound.Follow(Mixer::Current());
  mOutputs->vibration.Follow(Vibrator::Current());
  // Sound and vibration are followed before this, so they carry on while a minimised window skips
  // its drawing.
  if (mWindow->IsMinimised()) return;
  mPainter->Paint();
  mPainter->Result().CopyTo(Gl::Framebuffer::kWindow);
  tool.Draw();
  mWindow->Present();
}

void WindowHost::ApplyWishes(const WindowTool& tool) const {
  mWorld->screen.neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  const bool wantsText = Input::Current().wantsText || tool.WantsText();
  if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
    wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

}  // namespace Quarrow
