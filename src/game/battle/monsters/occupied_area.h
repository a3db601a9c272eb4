// A monster's footprint on the grid. The cells of its front row (y = 0) are its width.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/monsters/grid_position.h"

namespace Quarrow {

class OccupiedArea final : public Component {
 public:
  static void Describe(Schema<OccupiedArea>& s);

  void OnEdited() override;  // Warns of cells that are listed more than once.
  void OnSelected() override;

  std::vector<GridPosition> occupiedPositions{{0, 0}, {1, 0}, {1, 1}};
  Color gizmoColor{0, 1, 0, 1};
  Vec3 cellSize{1, 0, 1};
};

}  // namespace Quarrow
