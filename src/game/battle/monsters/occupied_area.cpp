/*
 * Describes a footprint's settings to the editor, warns there of repeated cells, and draws the
 * selected footprint as wire boxes.
 */
#include "game/battle/monsters/occupied_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/debug_lines.h"

namespace Quarrow {

void OccupiedArea::Describe(Schema<OccupiedArea>& s) {
  s.Setting("occupiedPositions", &OccupiedArea::occupiedPositions);
  s.Setting("gizmoColor", &OccupiedArea::gizmoColor);
  s.Setting("cellSize", &OccupiedArea::cellSize);
}

void OccupiedArea::OnEdited() {
  std::vector<std::string> repeated;
  for (const GridPosition& cell : occupiedPositions) {
    // Comparing addresses tells the first of several equal cells from its repeats, so a cell
    // listed three times is named once.
    const bool isFirst = &*std::ranges::find(occupiedPositions, cell) == &cell;
    if (isFirst && std::ranges::count(occupiedPositions, cell) > 1) {
      repeated.push_back(cell.ToText());
    }
  }
  if (repeated.empty()) return;
  Log::Warning("[OccupiedArea] {0} 中存在重复格子: {1}", Owner().Name(), Join(repeated, ", "));
}

void OccupiedArea::OnSelected() {
  for (const GridPosition& cell : occupiedPositions) {
    // The grid's y runs along world z. Only the owner's position counts, so the boxes do not turn
    // with it.
    const Vec3 centre = Owner().Position() + cellSize * Vec3(cell.x, 0, cell.y);
    DebugLines::Current().AddWireBox(centre, cellSize, gizmoColor);
  }
}

}  // namespace Quarrow
