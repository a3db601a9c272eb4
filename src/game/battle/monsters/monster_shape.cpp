/*
 * Builds the catalogue of small formations and draws the next one from it, or makes a wide row on
 * the spot. SelectRandomShape first lets one roll choose a wide row, then filters the catalogue by
 * cell count against the monsters the wave still owes; GetSmallerShape draws again among the
 * smallest. Shapes hold only cell offsets, to which the spawner adds a start column and a row. No
 * draw is remembered here: the caller owns the catalogue and passes it in each time.
 */
#include "game/battle/monsters/monster_shape.h"

#include <algorithm>
#include <functional>

#include "engine/core/random.h"

namespace Quarrow {
namespace {

// IsWideRow goes by these names, so a catalogue shape named this way would be tried at the first
// column only.
constexpr std::string_view kFullRowName = "FullRow";
constexpr std::string_view kWidePrefix = "Wide";

// One roll decides among the wide rows: the first that it falls below, and that the wave can fill.
struct WideRowOdds {
  int width;
  float rollBelow;
};
// The limits are cumulative, and the order matters. With 9 or more monsters left, the widths 9, 7
// and 5 take 8%, 5% and 7% of the rolls; with 7 or 8 left, width 7 takes all 13% below its limit.
constexpr WideRowOdds kWideRows[] = {{kColumnCount, 0.08f}, {7, 0.13f}, {5, 0.2f}};

constexpr int kFewestBigCells = 3;
constexpr float kLargestShapesChance = 0.6f;
constexpr int kLargestShapesCount = 3;

using Candidates = std::vector<const MonsterShape*>;

// Both bounds are inclusive, and fewest above most finds nothing. The result points into the
// catalogue, which must outlive it and stay unchanged meanwhile.
Candidates WithCells(const ShapeCatalogue& catalogue, int fewest, int most) {
  Candidates found;
  for (const MonsterShape& shape : catalogue) {
    if (shape.CellCount() >= fewest && shape.CellCount() <= most) found.push_back(&shape);
  }
  return found;
}

// Copies the shape out, so the answer does not depend on the catalogue's lifetime.
std::optional<MonsterShape> PickFrom(const Candidates& candidates) {
  if (candidates.empty()) return std::nullopt;
  return *Random().Pick(candidates);
}

std::vector<GridPosition> RowOf(int width) {
  std::vector<GridPosition> cells;
  for (int x = 0; x < width; ++x) cells.push_back({x, 0});
  return cells;
}

// Counts the cells from the least to the greatest coordinate, both included: T_Up spans x 0 to 2,
// so its width is 3. The empty case returns early because minmax needs at least one element.
int Extent(const std::vector<GridPosition>& cells, int GridPosition::*axis) {
  if (cells.empty()) return 0;
  const auto [least, greatest] = std::ranges::minmax(cells, {}, axis);
  return greatest.*axis - least.*axis + 1;
}

}  // namespace

// Width and height are measured from positions, as cells has been moved from by then. This relies
// on positions being declared before them, and they do not follow later changes to positions.
MonsterShape::MonsterShape(std::string shapeName, std::vector<GridPosition> cells)
    : name(std::move(shapeName)),
      positions(std::move(cells)),
      width(Extent(positions, &GridPosition::x)),
      height(Extent(positions, &GridPosition::y)) {}

int MonsterShape::CellCount() const { return Count(positions); }

bool MonsterShape::IsWideRow() const {
  return name == kFullRowName || name.starts_with(kWidePrefix);
}

// The least x and the least y of each shape are 0. A new shape must keep to this, since the start
// columns are worked out from the width alone.
ShapeCatalogue InitializeShapes() {
  return {
      {"I_Horizontal", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"I_Vertical", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"I_Short_H", {{0, 0}, {1, 0}, {2, 0}}},
      {"I_Short_V", {{0, 0}, {0, 1}, {0, 2}}},
      {"O_Block", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"T_Up", {{1, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {"T_Right", {{0, 0}, {0, 1}, {1, 1}, {0, 2}}},
      {"T_Down", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
      {"T_Left", {{1, 0}, {0, 1}, {1, 1}, {1, 2}}},
      {"L_Shape", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
      {"L_90", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
      {"L_180", {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
      {"L_270", {{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {"J_Shape", {{1, 0}, {1, 1}, {1, 2}, {0, 2}}},
      {"J_90", {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {"J_180", {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
      {"J_270", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
      {"Z_Shape", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
      {"Z_90", {{1, 0}, {0, 1}, {1, 1}, {0, 2}}},
      {"S_Shape", {{1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {"S_90", {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
      CreateSingleShape(),
      {"Double_H", {{0, 0}, {1, 0}}},
      {"Double_V", {{0, 0}, {0, 1}}},
      {"Plus", {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
      {"Corner", {{0, 0}, {1, 0}, {0, 1}}},
  };
}

MonsterShape CreateSingleShape() { return {"Single", RowOf(1)}; }

// Width 7 gives "Wide7" with x 0 to 6; started at column -4 it reaches column 2 and leaves 3 and 4
// open.
MonsterShape CreateWideShape(int width) {
  return {std::string(kWidePrefix) + ToText(width), RowOf(width)};
}

MonsterShape CreateFullRowShape() { return {std::string(kFullRowName), RowOf(kColumnCount)}; }

std::optional<MonsterShape> SelectRandomShape(const ShapeCatalogue& catalogue,
                                              int remainingMonsters) {
  const float roll = Random().Roll();
  for (const auto [width, rollBelow] : kWideRows) {
    if (remainingMonsters < width || roll >= rollBelow) continue;
    return width == kColumnCount ? CreateFullRowShape() : CreateWideShape(width);
  }

  // The small shapes are kept for the tail of a wave.
  Candidates big;
  // With exactly 3 left this stays empty, and the draw below takes shapes of 2 or 3 cells instead.
  if (remainingMonsters > kFewestBigCells) {
    big = WithCells(catalogue, kFewestBigCells, remainingMonsters);
  }

  if (roll < 1) {
    // With one monster left, the range 2 to 1 matches nothing, and the last line of the function
    // yields the single cell.
    const Candidates candidates = big.empty() ? WithCells(catalogue, 2, remainingMonsters) : big;
    if (!candidates.empty()) return PickFrom(candidates);
  }

  if (!big.empty() && Random().Roll() < kLargestShapesChance) {
    std::ranges::stable_sort(big, std::greater(), &MonsterShape::CellCount);
    big.resize(std::min(Count(big), kLargestShapesCount));
    return PickFrom(big);
  }
  return PickFrom(WithCells(catalogue, 1, remainingMonsters));
}

std::optional<MonsterShape> GetSmallerShape(const ShapeCatalogue& catalogue) {
  return PickFrom(WithCells(catalogue, 1, kFewestBigCells - 1));
}

}  // namespace Quarrow
