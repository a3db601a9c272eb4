/*
 * Turns drawings into pixels, and pixels into SDL surfaces and PNG files. Bitmaps keep their
 * bottom row first and SDL its top row, so copies in both directions go through one helper that
 * flips the row number. SDL failures are thrown as errors, except by ToSurface, which answers an
 * empty surface for its caller to test.
 */
#include "engine/host/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Quarrow {
namespace {

// SDL's rows run from the top down.
void* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

// Works in place: a pixel already recoloured keeps an alpha of 0, so it is never taken as the
// strongest neighbour, and colour spreads by one pixel only.
void SpreadColours(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Color32& pixel = bitmap.pixels[y * bitmap.width + x];
      if (pixel.a != 0) continue;
      Color32 strongest = pixel;
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, bitmap.height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, bitmap.width - 1); ++u) {
          const Color32 neighbour = bitmap.pixels[v * bitmap.width + u];
          if (neighbour.a > strongest.a) strongest = neighbour;
        }
      }
      pixel = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace

Color32 Bitmap::At(int x, int y) const {
  // Without this test, an x equal to the width would read the first pixel of the next row.
  if (x < 0 || x >= width) RaiseOutOfRange(x, width);
  return Quarrow::At(pixels, y * width + x);
}

Surface Bitmap::ToSurface() const {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  for (int y = 0; surface && y < height; ++y) {
    std::memcpy(RowOf(*surface, y), &pixels[y * width], width * sizeof(Color32));
  }
  return surface;
}

void Bitmap::SavePng(const std::string& path) const {
  const Surface surface = ToSurface();
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error(Format("Cannot write {0}: {1}", path, SDL_GetError()));
  }
}

Bitmap Rasterise(const Texture& drawing, float scale) {
  // At least 1, since a width and height of 0 would ask SDL for the natural size.
  const int width = std::max(RoundToInt(drawing.Width() * scale), 1);
  SDL_RWops* text = SDL_RWFromConstMem(drawing.Drawing().data(), Count(drawing.Drawing()));
  const Surface surface(IMG_LoadSizedSVG_RW(text, width, 0), SDL_FreeSurface);
  SDL_RWclose(text);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    throw Error(Format("{0} cannot be drawn: {1}", drawing.File(), SDL_GetError()));
  }

  // SDL rounds sizes up, which may add a column or row that the drawing barely touches.
  const int height = std::max(RoundToInt(width * drawing.Size().y / drawing.Size().x), 1);
  Bitmap bitmap{std::min(width, surface->w), std::min(height, surface->h)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // The offset drops surplus rows at the bottom, so the tops stay aligned.
    const auto* row = static_cast<const Color32*>(RowOf(*surface, y + surface->h - bitmap.height));
    std::copy_n(row, bitmap.width, &bitmap.pixels[y * bitmap.width]);
  }
  SpreadColours(bitmap);
  return bitmap;
}

}  // namespace Quarrow
