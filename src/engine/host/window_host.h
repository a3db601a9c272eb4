// Runs a world in a window, in real time, with input and sound.
#pragma once

#include <memory>

#include "engine/host/warm_up.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"

union SDL_Event;

namespace Quarrow {

// A program's own interface over the game, such as the workbench's.
class WindowTool {
 public:
  virtual ~WindowTool() = default;
  virtual bool TakeEvent(const SDL_Event&) { return false; }  // True keeps it from the game.
  // The game's part of the window, from its bottom left corner.
  virtual Vec2 ScreenSize(Vec2 windowSize) const { return windowSize; }
  virtual bool WantsText() const { return false; }
  virtual void BetweenFrames() {}  // The place to start another world.
  virtual void Draw() {}           // Inside the world's frame, over its picture.
};

class WindowHost {
 public:
  // Raises, saying what is missing, without a display or without GL ES 3.
  WindowHost(const WindowSetup& window, WorldSetup world, const WarmUp& warmUp = {});
  ~WindowHost();

  // Until the window is closed, SIGINT or SIGTERM comes, or Close is called. Then the world quits.
  void Run(WindowTool* tool = nullptr);
  void Close() { mClosing = true; }

  // The two halves of Run's loop. The first sleeps until a frame is due.
  void AwaitFrame();
  void RunFrame(WindowTool& tool);

  void StartWorld(WorldSetup setup);  // The one before it quits.

  World& GetWorld() const { return *mWorld; }
  const Window& GetWindow() const { return *mWindow; }

 private:
  struct Outputs;

  void ConnectWorld();
  void TakeEvents(WindowTool& tool);
  void Present(WindowTool& tool);
  void ApplyWishes(const WindowTool& tool) const;

  std::unique_ptr<Window> mWindow;
  std::unique_ptr<Gl::Painter> mPainter;
  DeviceClock mClock;
  std::unique_ptr<World> mWorld;
  std::unique_ptr<Outputs> mOutputs;
  double mFrameStart = 0, mFrameDue = 0;  // On the clock.
  bool mClosing = false;
};

}  // namespace Quarrow
