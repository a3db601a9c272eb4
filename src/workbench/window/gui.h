// Dear ImGui on a window: its context, back ends, lettering and colours.
#pragma once

#include <vector>

#include "engine/host/window.h"

union SDL_Event;

namespace Quarrow::Workbench {

class Gui {
 public:
  explicit Gui(const Window& window);  // Raises when a font is missing.
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  bool TakeEvent(const SDL_Event& event);  // True when the game should not have it.
  bool WantsText() const;

  void BeginFrame();
  void EndFrame();  // Draws.

 private:
  // Held back for a frame: Dear ImGui would miss a key that went down and up between two.
  std::vector<SDL_Event> mKeyReleases;
};

}  // namespace Quarrow::Workbench
