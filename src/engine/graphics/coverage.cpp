/*
 * Lays a grid of kSide by kSide flags over the screen, which start clear and are only ever set.
 * Ask ShareShowing about a thing before passing it to Hide, or it counts as hidden by itself.
 */
#include "engine/graphics/coverage.h"

#include <algorithm>

namespace Quarrow {

Coverage::Coverage(Vec2 screenSize)
    : mCellSize(screenSize / static_cast<float>(kSide)), mHidden(kSide * kSide) {}

// Widened by half a cell each way, so that a sliver still counts a cell: from 5.2 to 5.4 cells
// becomes 4.7 to 5.9, which rounds to 5 and 6.
float Coverage::ShareShowing(const Rect& area) const {
  const Cell first = CornerNear(area.min - mCellSize * 0.5f);
  const Cell end = CornerNear(area.max + mCellSize * 0.5f);
  int cells = 0, hidden = 0;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x, ++cells) hidden += mHidden[y * kSide + x];
  }
  // Off the screen both corners clamp to the same edge, and 0 / 1 gives 0.
  return static_cast<float>(cells - hidden) / static_cast<float>(std::max(cells, 1));
}

void Coverage::Hide(const Rect& area) {
  // Not widened: areas that share an edge round it to the same corner, so they leave no gap
  // between them.
  const Cell first = CornerNear(area.min), end = CornerNear(area.max);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) mHidden[y * kSide + x] = true;
  }
}

// Gives a corner of the grid, from 0 to kSide inclusive, so kSide serves as an end and not as an
// index.
Coverage::Cell Coverage::CornerNear(Vec2 point) const {
  const Vec2 place = point / mCellSize;
  return glm::clamp(Cell(RoundToInt(place.x), RoundToInt(place.y)), 0, kSide);
}

}  // namespace Quarrow
