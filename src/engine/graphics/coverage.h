// Keeps a coarse account of which parts of the screen are hidden, as things are laid on it from the
// front to the back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace Quarrow {

class Coverage {
 public:
  explicit Coverage(Vec2 screenSize);

  // Rectangles are in pixels. Of one that is off the screen, nothing shows.
  float ShareShowing(const Rect& area) const;
  void Hide(const Rect& area);

 private:
  using Cell = glm::ivec2;

  static constexpr int kSide = 256;  // In cells.

  Cell CornerNear(Vec2 point) const;

  Vec2 mCellSize;
  std::vector<std::uint8_t> mHidden;  // By cell, in rows.
};

}  // namespace Quarrow
