// Draws the current world through real OpenGL without a window or a display, at the size of the
// world's screen: for tests, benchmarks and screenshots.
//
//   world.GetWorld().screen.size = {540, 960};
//   OffscreenCanvas canvas;
//   world.Step();  // Lays the UI out for that size.
//   canvas.Draw().SavePng("shot.png");
#pragma once

#include <memory>

#include "engine/host/bitmap.h"

namespace Quarrow {

class OffscreenCanvas {
 public:
  OffscreenCanvas();  // Raises when there is no GL ES 3.
  ~OffscreenCanvas();

  Bitmap Draw();

  // Draws and waits for the result, but does not read it back.
  void Render();

  // Trails, and particles that stay behind, know only the frames that were drawn. Call this after
  // each step of the last half second before a screenshot: it costs no GL work.
  void Follow();

  int DrawCalls() const;  // Of the last drawing.

 private:
  struct State;

  std::unique_ptr<State> mState;
};

}  // namespace Quarrow
