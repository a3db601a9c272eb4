/*
 * Checks where row, column and grid layouts put their children, with positions worked out by hand.
 * Changes to children are mostly read back without a step, since a layout has to be right as soon
 * as the call returns. Anchored positions count from the child's anchor, world positions from the
 * lower left corner of the canvas.
 */
#include "canvas_world.h"

namespace Quarrow {
namespace {

Ref<RectTransform> AddItem(CanvasWorld& world, Ref<Object> parent) {
  return Part<RectTransform>(world.Spawn("RectTransform: {size: [100, 50]}", parent));
}

TEST(Layout, ARowIsRightAtOnceAsChildrenComeGoAndGrow) {
  CanvasWorld world;
  const auto row = world.Show("{RectTransform: {size: [600, 100]}, RowLayout: {spacing: 20}}");
  const auto first = AddItem(world, row), second = AddItem(world, row), third = AddItem(world, row);
  // Three widths of 100 and two gaps of 20 make 340, so the row starts at -170 and the first
  // centre is at -120.
  EXPECT_THAT(first->AnchoredPosition(), IsAt(-120, 0));
  EXPECT_THAT(third->Owner().Position(), IsAt(660, 960));

  second->Owner().SetActive(false);
  EXPECT_THAT(third->AnchoredPosition(), IsAt(60, 0));
  first->SetSizeDelta({200, 50});
  // 200 + 20 + 100 makes 320, starting at -160, which puts the third centre at -160 + 220 + 50 =
  // 110.
  EXPECT_THAT(third->AnchoredPosition(), IsAt(110, 0));

  first->Owner().Destroy();
  world.RunFor(0.05f);
  EXPECT_THAT(third->AnchoredPosition(), IsAt(0, 0));
}

TEST(Layout, LeavesAChildWhereAnAnimatorPutIt) {
  CanvasWorld world;
  const auto column = world.Show("{RectTransform: {size: 400}, ColumnLayout: {align: top-left}}");
  AddItem(world, column);
  const auto item = AddItem(world, column);
  EXPECT_THAT(item->AnchoredPosition(), IsAt(-150, 125));

  // Neither a move or scaling of the child nor a move of the column is a reason to lay out again.
  item->SetAnchoredPosition({900, 0});
  item->Owner().SetLocalScale(0.5f);
  Part<RectTransform>(column)->SetAnchoredX(30);
  world.RunFor(0.1f);
  EXPECT_THAT(item->AnchoredPosition(), IsAt(900, 0));
}

TEST(Layout, AGridSizesItsCellsAndCanFitAroundThem) {
  CanvasWorld world;
  const auto grid = world.Show(R"(
    RectTransform: {anchor: stretch-top, pivot: top}
    GridLayout: {columns: 2, cellSize: [300, 400], spacing: [20, 30], padding: 10, fitContent: true}
    children:
      A: {RectTransform: }
      B: {RectTransform: {anchor: stretch}}
      C: {RectTransform: {pivot: bottom-left}})");

  // Three children need two rows: 10 + 400 + 30 + 400 + 10 = 850. Both columns take 620 and are
  // centred, so the first starts at 540 - 310 = 230.
  EXPECT_THAT(Part<RectTransform>(grid)->Size(), IsAt(1080, 850));
  EXPECT_THAT(Part<RectTransform>(grid, "A")->WorldCentre(), IsAt(380, 1710));
  EXPECT_THAT(Part<RectTransform>(grid, "B")->WorldCentre(), IsAt(700, 1710));
  EXPECT_THAT(Part<RectTransform>(grid, "B")->Size(), IsAt(300, 400));
  // C opens the second row, 430 below A. Its pivot must not shift the cell.
  EXPECT_THAT(Part<RectTransform>(grid, "C")->WorldCentre(), IsAt(380, 1280));
}

}  // namespace
}  // namespace Quarrow
