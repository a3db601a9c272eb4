/*
 * Checks the arithmetic of anchors, pivots and sizes, how a canvas scales to its screen, and
 * tweens of single values. An object's world position is that of its pivot, measured from the
 * lower left corner of the canvas. Tests change a parent, the screen or the object itself and read
 * the outcome back, often without a step, because positions must follow at once. What is anchored
 * keeps its offset from the anchor, not its place in the world.
 */
#include "canvas_world.h"
#include "engine/scene/tree_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

TEST(RectTransform, IsInPlaceAsSoonAsItIsMade) {
  struct Case {
    std::string settings;
    Vec2 position, size;
  };
  CanvasWorld world;
  for (const auto& [settings, position, size] : {
           // The parent names no RectTransform but the sums are made against the whole 1080 by
           // 1920 canvas. Where anchors are spread, size is added to the span between them: -40
           // gives 1040 by 1880. In the last case the anchors span x from 540 to 1080 and y from 0
           // to 480, and the pivot is the upper right corner.
           Case{"{size: 100}", {540, 960}, {100, 100}},
           {"{anchor: top-left, position: [140, -90], size: [240, 120]}", {140, 1830}, {240, 120}},
           {"{anchor: stretch, size: -40}", {540, 960}, {1040, 1880}},
           {"{anchor: stretch-bottom, pivot: bottom, size: [0, 220]}", {540, 0}, {1080, 220}},
           {"{anchor: [0.5, 0, 1, 0.25], pivot: [1, 1]}", {1080, 480}, {540, 480}},
       }) {
    SCOPED_TRACE(settings);
    const auto view = world.Show("children: {Item: {RectTransform: " + settings + "}}");
    EXPECT_THAT(view->Child(0).Position(), IsAt(position.x, position.y));
    EXPECT_THAT(Part<RectTransform>(view, "Item")->Size(), IsAt(size.x, size.y));
  }
}

TEST(RectTransform, FollowsAChangeOfItsParentAtOnce) {
  CanvasWorld world;
  const auto panel = world.Show(R"(
    RectTransform: {size: 200}
    children:
      Corner: {active: false, RectTransform: {anchor: top-right, position: -10}})");
  Object& corner = panel->Child(0);
  // The panel's corner is at (640, 1060), less 10 on both axes. The object is inactive, so it must
  // follow without being updated.
  EXPECT_THAT(corner.Position(), IsAt(630, 1050));

  Part<RectTransform>(panel)->SetSizeDelta({400, 600});
  EXPECT_THAT(corner.Position(), IsAt(730, 1250));

  corner.SetParent(world.canvas);
  // A new parent keeps the anchored values, not the place in the world: (1080, 1920) less 10.
  EXPECT_THAT(corner.Position(), IsAt(1070, 1910));
}

TEST(RectTransform, TakesOverAMoveOfItsObject) {
  CanvasWorld world;
  const auto item = world.Show("RectTransform: {anchor: top, size: 10}");
  item->SetPosition({100, 1800, 0});
  // The anchor is at (540, 1920), so the move is kept as an offset of (-440, -120). On the taller
  // canvas this gives 2400 - 120 = 2280.
  EXPECT_THAT(Part<RectTransform>(item)->AnchoredPosition(), IsAt(-440, -120));

  world.Resize({1080, 2400});
  EXPECT_THAT(item->Position(), IsAt(100, 2280));
  EXPECT_THAT(Instantiate(item, {5, 6, 0}, kUnrotated, world.canvas)->Position(), IsAt(5, 6));
}

TEST(RectTransform, AnchorsSurviveSavingAndUnknownOnesAreRefused) {
  CanvasWorld world;
  const auto item = world.Show("RectTransform: {anchor: [0.1, 0.2, 0.3, 0.4], pivot: top}");
  Node saved = Node::Map();
  saved.Add("RectTransform", WriteSettings(*Part<RectTransform>(item)));
  // The pivot is at the top middle of the anchored box: 0.2 * 1080 = 216 and 0.4 * 1920 = 768.
  EXPECT_THAT(world.Show(saved.ToYaml())->Position(), IsAt(216, 768));
  EXPECT_THROW(world.Show("RectTransform: {anchor: up}"), ContentError);
}

TEST(Canvas, ExpandsSoThatTheReferenceAlwaysFits) {
  struct Case {
    Vec2 screen, canvas;
  };
  CanvasWorld world;
  const auto corner = world.Show("RectTransform: {anchor: top-right}");
  // The smaller of the two ratios sets the scale. For 768 by 1024 that is 1024 / 1920, so the
  // canvas grows to 1440 in width; for 450 by 1050 it is 450 / 1080, so it grows to 2520 in
  // height.
  for (const auto& [screen, canvas] :
       {Case{{540, 960}, {1080, 1920}}, {{768, 1024}, {1440, 1920}}, {{450, 1050}, {1080, 2520}}}) {
    world.Resize(screen);
    EXPECT_THAT(corner->Position(), IsAt(canvas.x, canvas.y));
    EXPECT_THAT(Part<Camera>(world.canvas)->WorldToScreenPoint(corner->Position()),
                IsAt(screen.x, screen.y));
  }
}

TEST(UITweens, OneOfAnAxisOrOfAlphaLeavesTheRestAlone) {
  CanvasWorld world;
  const auto item = world.Show("{RectTransform: , Image: , CanvasGroup: }");
  const auto transform = Part<RectTransform>(item);
  TweenAnchoredY(transform, 40, 0.2f);
  TweenAlpha(Part<Graphic>(item), 0, 0.2f);
  TweenAlpha(Part<CanvasGroup>(item), 0.5f, 0.2f);
  world.Step();
  // These values change while the tweens run. A tween that wrote back the whole position or colour
  // it started from would undo them.
  transform->SetAnchoredX(7);
  Part<Graphic>(item)->SetColor(kBlack);
  world.RunFor(0.3f);

  EXPECT_THAT(transform->AnchoredPosition(), IsAt(7, 40));
  EXPECT_EQ(Part<Graphic>(item)->GetColor(), kBlack.WithAlpha(0));
  EXPECT_EQ(Part<CanvasGroup>(item)->Alpha(), 0.5f);
}

TEST(Canvas, CoversTheScreenThoughItsFileGivesItTheScreensSize) {
  TestWorld world;
  const auto canvas = world.Spawn("{RectTransform: {size: [1080, 1920]}, Canvas: }");
  // The size in the file must not be added to the screen's or move the canvas off its middle.
  EXPECT_THAT(canvas->Position(), IsAt(540, 960));
}

}  // namespace
}  // namespace Quarrow
