// What the window host gets ready as it starts, on other threads, so that no frame has to wait for
// it later.
#pragma once

#include <string>
#include <vector>

namespace Quarrow {

namespace Gl {
class Painter;
}

struct WarmUp {
  struct Picture {
    std::string sprite;  // A resource path.
    float height = 1;    // As it is shown, in heights of the screen.
  };

  // Reads the templates and makes the glyphs. It needs no window, and may run on any thread
  // while nothing else uses the current world.
  void ReadContent() const;

  // Sets the pictures rasterising for the current world's screen, and returns at once.
  void StartPictures(Gl::Painter& painter) const;

  std::vector<std::string> templateFolders;
  bool asciiGlyphs = false;
  std::vector<Picture> largePictures;  // Small ones are quick enough to make when they are shown.
};

}  // namespace Quarrow
