// Pixels in memory, from SVG text and to PNG files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

struct SDL_Surface;

namespace Quarrow {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Bitmap {
  Color32 At(int x, int y) const;  // From the bottom left. Raises outside.

  Surface ToSurface() const;                    // A copy for SDL. Empty on failure.
  void SavePng(const std::string& path) const;  // Raises on failure.

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // In rows from the bottom up.
};

// At `scale` times its natural size. Clear pixels take the colour of their neighbours, so that
// smoothing leaves no dark fringe. Raises, naming the file, for a drawing that cannot be read.
Bitmap Rasterise(const Texture& drawing, float scale);

}  // namespace Quarrow
