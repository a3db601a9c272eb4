#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/host/offscreen_canvas.h"
#include "engine/scene/object.h"
#include "workbench/window/workbench_window.h"

namespace Quarrow::Workbench {
namespace {

TEST(WorkbenchDrawing, OpensOnTheGameSceneAndDrawsItsPanels) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::signal(SIGTERM, SIG_DFL);
  const OffscreenCanvas driverHolder;  // Were SDL to unload the driver, it would seem to leak.
  const Log::Listener listener(
      [](const Log::Line& line) { EXPECT_NE(line.level, Log::Level::Error) << line.text; });

  WorkbenchWindow window;
  std::raise(SIGTERM);  // It closes after one frame.
  window.Run();
  EXPECT_TRUE(Object::Find(kToolsObject));
  EXPECT_LT(World::Current().screen.size.x, World::Current().screen.size.y);
}

}  // namespace
}  // namespace Quarrow::Workbench
