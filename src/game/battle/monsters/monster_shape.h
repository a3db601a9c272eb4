// The formations in which monsters enter the lane, and the draw that picks the next one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/monsters/grid_position.h"

namespace Quarrow {

// The spawn grid's columns, each at the world x of its number.
inline constexpr int kLastColumn = 4;
inline constexpr int kFirstColumn = -kLastColumn;
inline constexpr int kColumnCount = kLastColumn - kFirstColumn + 1;

struct MonsterShape {
  MonsterShape(std::string shapeName, std::vector<GridPosition> cells);

  int CellCount() const;
  bool IsWideRow() const;  // These enter only flush with the left wall.

  std::string name;
  std::vector<GridPosition> positions;
  int width = 0;
  int height = 0;
};

using ShapeCatalogue = std::vector<MonsterShape>;

ShapeCatalogue InitializeShapes();

MonsterShape CreateSingleShape();
MonsterShape CreateWideShape(int width);
MonsterShape CreateFullRowShape();

// A shape of at most `remainingMonsters` cells, or none when the catalogue has none so small.
std::optional<MonsterShape> SelectRandomShape(const ShapeCatalogue& catalogue,
                                              int remainingMonsters);

// One or two cells, for when the shape first drawn found no room.
std::optional<MonsterShape> GetSmallerShape(const ShapeCatalogue& catalogue);

}  // namespace Quarrow
