#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/host/offscreen_canvas.h"
#include "engine/host/window_events.h"
#include "engine/host/window_host.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

// Raises a signal in the third frame that is drawn, and notes the quit.
class Interrupter final : public Component, public WindowTool {
 public:
  void Draw() override {
    if (++frames == 3) std::raise(signalNumber);
  }
  void OnQuit() override { hasQuit = true; }

  int signalNumber = 0;
  int frames = 0;
  bool hasQuit = false;
};

void WithoutADisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
}

// Without a display SDL turns to its offscreen driver, which only SDL_VIDEODRIVER may ask for.
TEST(Window, RefusesToRunUnseen) {
  WithoutADisplay();
  EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                             "no display to open a window on: set DISPLAY")));
}

TEST(Window, NamesTheContextThatItLacks) {
  WithoutADisplay();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);  // The driver then offers OpenGL ES 2 at most.
  EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                             "There is no OpenGL ES 3 context to draw with")));
}

TEST(Window, ASignalQuitsTheWorldAsClosingDoes) {
  WithoutADisplay();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);

  // Keeps the GL driver loaded. Were SDL to unload it, its globals would look like leaks.
  const OffscreenCanvas driverHolder;

  for (const int signalNumber : {SIGTERM, SIGINT}) {
    std::signal(signalNumber, SIG_DFL);
    const ScratchFolder folder;
    WindowHost host({.largestSize = {200, 300}},
                    {.contentFolders = ShippedContentFolders(), .dataFolder = folder.Path()});
    Interrupter& interrupter = *Object::Create("Interrupter")->Add<Interrupter>();
    interrupter.signalNumber = signalNumber;
    host.Run(&interrupter);
    EXPECT_TRUE(interrupter.hasQuit);
    EXPECT_EQ(host.GetWorld().screen.size, Vec2(200, 300));
  }
}

class WindowEvents : public testing::Test {
 protected:
  // The window has two pixels to a point.
  void Send(const SDL_Event& event) {
    PostToInput(event, {100, 200}, {200, 400}, input);
    world.Step();
  }

  void Finger(Uint32 type, int id, float x, float y) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }

  TestWorld world;
  Input& input = Input::Current();
};

TEST_F(WindowEvents, TheLeftButtonPressesInPixelsUntilTheFocusIsLost) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_FALSE(input.PointerHeld());
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}});
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(50, 300));
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(input.PointerHeld());
}

TEST_F(WindowEvents, ASecondFingerLeavesTheFirstOnesDragAlone) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 8, 0, 0);
  Finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f);
  Finger(SDL_FINGERUP, 8, 0, 0);
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(50, 100));
}

}  // namespace
}  // namespace Quarrow
