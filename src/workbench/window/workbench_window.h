// The workbench in a window: the game on the left, and beside it the browser, the inspector and the
// log.
#pragma once

#include <optional>
#include <string>

#include "engine/host/window_host.h"
#include "workbench/draft.h"
#include "workbench/window/browser.h"
#include "workbench/window/gui.h"
#include "workbench/window/log_panel.h"

namespace Quarrow::Workbench {

class WorkbenchWindow final : public WindowTool {
 public:
  WorkbenchWindow();  // Raises, saying what is missing, without a display.

  void Run() { mHost.Run(this); }  // Until it is closed.

 private:
  bool TakeEvent(const SDL_Event& event) override { return mGui.TakeEvent(event); }
  Vec2 ScreenSize(Vec2 windowSize) const override;
  bool WantsText() const override { return mGui.WantsText(); }
  void BetweenFrames() override;
  void Draw() override;

  void Furnish();  // A world that has just begun.
  void DrawToolbar();
  void DrawBrowser();
  void DrawInspector();

  Draft mDraft;
  WindowHost mHost;
  Gui mGui;
  LogPanel mLog;
  Browser mBrowser;

  std::optional<Mode> mNextMode = Mode::Edit;
  std::string mTemplatePath;
};

}  // namespace Quarrow::Workbench
