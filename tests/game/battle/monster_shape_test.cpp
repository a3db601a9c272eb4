/*
 * Checks the monster formations twice over: first the whole catalogue, cell by cell and in order,
 * then the random draw for a wave with few monsters left. The draw is judged by statistics,
 * repeating it for each remaining count and comparing which shapes come up and how often. It takes
 * the catalogue as its input but can also return wide rows that the catalogue does not hold.
 */
#include "game/battle/monsters/monster_shape.h"

#include <gtest/gtest.h>

#include <map>

#include "support/test_world.h"

namespace Quarrow {
namespace {

TEST(MonsterShape, TheCatalogueHoldsTheFormationsInOrder) {
  struct Row {
    const char *name, *cells;
    int width, height;
  };
  // Cells are compared as one text, so their order counts as well as their places. Width and
  // height are those of the box around the cells: J_Shape reaches x 1 and y 2, hence 2 by 3.
  constexpr Row kCatalogue[] = {
      {"I_Horizontal", "(0,0) (1,0) (2,0) (3,0)", 4, 1},
      {"I_Vertical", "(0,0) (0,1) (0,2) (0,3)", 1, 4},
      {"I_Short_H", "(0,0) (1,0) (2,0)", 3, 1},
      {"I_Short_V", "(0,0) (0,1) (0,2)", 1, 3},
      {"O_Block", "(0,0) (1,0) (0,1) (1,1)", 2, 2},
      {"T_Up", "(1,0) (0,1) (1,1) (2,1)", 3, 2},
      {"T_Right", "(0,0) (0,1) (1,1) (0,2)", 2, 3},
      {"T_Down", "(0,0) (1,0) (2,0) (1,1)", 3, 2},
      {"T_Left", "(1,0) (0,1) (1,1) (1,2)", 2, 3},
      {"L_Shape", "(0,0) (0,1) (0,2) (1,2)", 2, 3},
      {"L_90", "(0,0) (1,0) (2,0) (0,1)", 3, 2},
      {"L_180", "(0,0) (1,0) (1,1) (1,2)", 2, 3},
      {"L_270", "(2,0) (0,1) (1,1) (2,1)", 3, 2},
      {"J_Shape", "(1,0) (1,1) (1,2) (0,2)", 2, 3},
      {"J_90", "(0,0) (0,1) (1,1) (2,1)", 3, 2},
      {"J_180", "(0,0) (1,0) (0,1) (0,2)", 2, 3},
      {"J_270", "(0,0) (1,0) (2,0) (2,1)", 3, 2},
      {"Z_Shape", "(0,0) (1,0) (1,1) (2,1)", 3, 2},
      {"Z_90", "(1,0) (0,1) (1,1) (0,2)", 2, 3},
      {"S_Shape", "(1,0) (2,0) (0,1) (1,1)", 3, 2},
      {"S_90", "(0,0) (0,1) (1,1) (1,2)", 2, 3},
      {"Single", "(0,0)", 1, 1},
      {"Double_H", "(0,0) (1,0)", 2, 1},
      {"Double_V", "(0,0) (0,1)", 1, 2},
      {"Plus", "(1,0) (0,1) (1,1) (2,1) (1,2)", 3, 3},
      {"Corner", "(0,0) (1,0) (0,1)", 2, 2},
  };
  const ShapeCatalogue catalogue = InitializeShapes();
  // Has to stop the test on a mismatch, as the loop uses one index for both lists.
  ASSERT_EQ(Count(catalogue), std::size(kCatalogue));
  for (int i = 0; i < Count(catalogue); ++i) {
    const MonsterShape& shape = catalogue[i];
    const Row& row = kCatalogue[i];
    std::vector<std::string> cells;
    for (const GridPosition& cell : shape.positions) cells.push_back(cell.ToText());
    EXPECT_EQ(shape.name, row.name);
    EXPECT_EQ(Join(cells, " "), row.cells) << row.name;
    EXPECT_EQ(shape.width, row.width) << row.name;
    EXPECT_EQ(shape.height, row.height) << row.name;
  }
}

TEST(MonsterShape, TheDrawFitsWhatIsLeftOfTheWave) {
  struct Case {
    int remaining, kinds, fewestCells;
    float fullRow, wide7, wide5;
  };
  // At this number a share of 0.2 varies by about 0.006, so the tolerance of 0.02 is some three
  // deviations wide.
  constexpr int kDraws = 4000;
  const TestWorld world;
  const ShapeCatalogue catalogue = InitializeShapes();

  // With four left, the three shapes of three cells and the nineteen of four make 22 kinds;
  // smaller ones are no longer drawn. Five left admit Plus and Wide5, seven add Wide7, nine add
  // FullRow. The wide rows together take a fifth of the draws once one fits: 0.13 + 0.07 at seven,
  // 0.08 + 0.05 + 0.07 at nine.
  for (const Case& c : {Case{1, 1, 1, 0, 0, 0},
                        {2, 2, 2, 0, 0, 0},
                        {3, 5, 2, 0, 0, 0},
                        {4, 22, 3, 0, 0, 0},
                        {5, 24, 3, 0, 0, 0.2f},
                        {6, 24, 3, 0, 0, 0.2f},
                        {7, 25, 3, 0, 0.13f, 0.07f},
                        {8, 25, 3, 0, 0.13f, 0.07f},
                        {9, 26, 3, 0.08f, 0.05f, 0.07f}}) {
    SCOPED_TRACE(c.remaining);
    std::map<std::string, float> share;
    for (int i = 0; i < kDraws; ++i) {
      const MonsterShape shape = SelectRandomShape(catalogue, c.remaining).value();
      ASSERT_LE(shape.CellCount(), c.remaining);
      ASSERT_GE(shape.CellCount(), c.fewestCells);
      share[shape.name] += 1.f / kDraws;
    }
    // Must come before the lookups below, which insert a zero for a shape that was not drawn and
    // would raise the count.
    EXPECT_EQ(Count(share), c.kinds);
    EXPECT_NEAR(share["FullRow"], c.fullRow, 0.02);
    EXPECT_NEAR(share["Wide7"], c.wide7, 0.02);
    EXPECT_NEAR(share["Wide5"], c.wide5, 0.02);
  }
  // With nothing left there is no shape to return, not even the single cell.
  EXPECT_FALSE(SelectRandomShape(catalogue, 0));
}

}  // namespace
}  // namespace Quarrow
