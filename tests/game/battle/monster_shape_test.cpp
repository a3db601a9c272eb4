#include "game/battle/monsters/monster_shape.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/test_world.h"

namespace Quarrow {
namespace {

TEST(MonsterShape, TheCatalogueHoldsDistinctShapesThatStartAtTheOrigin) {
  std::set<std::set<std::pair<int, int>>> distinct;
  for (const MonsterShape& shape : InitializeShapes()) {
    SCOPED_TRACE(shape.name);
    std::set<std::pair<int, int>> cells;
    for (const auto [x, y] : shape.positions) {
      EXPECT_TRUE(x >= 0 && x < shape.width && y >= 0 && y < shape.height);
      EXPECT_TRUE(cells.emplace(x, y).second);
    }
    distinct.insert(cells);
  }
  EXPECT_EQ(distinct.size(), 26u);
}

TEST(MonsterShape, TheDrawFitsWhatIsLeftOfTheWave) {
  struct Case {
    int remaining, kinds, fewestCells;
    float fullRow, wide7, wide5;
  };
  constexpr int kDraws = 4000;
  const TestWorld world;
  const ShapeCatalogue catalogue = InitializeShapes();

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
    EXPECT_EQ(Count(share), c.kinds);
    EXPECT_NEAR(share["FullRow"], c.fullRow, 0.02);
    EXPECT_NEAR(share["Wide7"], c.wide7, 0.02);
    EXPECT_NEAR(share["Wide5"], c.wide5, 0.02);
  }
  EXPECT_FALSE(SelectRandomShape(catalogue, 0));
}

}  // namespace
}  // namespace Quarrow
