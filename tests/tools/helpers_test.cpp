/*
 * Runs the drawing, maths, movement and display helpers in a booted headless world and checks the
 * geometry, positions or text they leave behind. Outlines end up as points of a line renderer on
 * the object itself, solid shapes as vertices of one shared object called "mesh", and gizmos as
 * debug lines of the current frame. Tests often hold a reference to such a list and read it again
 * after the next draw. The components that act by themselves are driven by stepping frames, with
 * the time scale changed where real and scaled time must be told apart.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/graphics/debug_lines.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "tools/drawing/draw_gizmos.h"
#include "tools/drawing/draw_tool.h"
#include "tools/helpers/fps_display.h"
#include "tools/helpers/math_tool.h"
#include "tools/helpers/movers.h"
#include "tools/helpers/recording_overlay.h"
#include "tools_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;

// Both matchers compare by distance, within a thousandth, because the points come out of
// trigonometry and are rarely exact.
MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 1e-3f; }
MATCHER_P2(Points, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 1e-3f; }

class Helpers : public testing::Test {
 protected:
  Helpers() { world.Boot(); }

  ToolsWorld world;
};

TEST_F(Helpers, GizmosAreChainsOfDebugLines) {
  // A live list: it grows with the draws below and starts afresh after a step.
  const std::vector<DebugLines::Line>& lines = DebugLines::Current().Lines();
  Utils::DrawGizmos::CircleXY({1, 0, 0}, 2, kWhite, 0, 2 * kPi);
  ASSERT_EQ(Count(lines), 41);
  EXPECT_EQ(lines[0].from, lines[0].to);
  EXPECT_THAT(lines[10].to, IsAt(1, 2, 0));
  EXPECT_EQ(lines[11].from, lines[10].to);
  EXPECT_THAT(lines[40].to, IsAt(3, 0, 0));

  Utils::DrawGizmos::CircleXZ({}, 1, kWhite, 0, kPi / 2);
  // In this plane the angle runs from +x towards +z, so a quarter turn ends on +z.
  EXPECT_THAT(lines.back().to, IsAt(0, 0, 1));

  world.Step();
  Utils::DrawGizmos::BoxXY({0, 0, 5}, 4, 2, kWhite);
  ASSERT_EQ(Count(lines), 4);
  EXPECT_THAT(lines[0].from, IsAt(-2, -1, 5));
  EXPECT_THAT(lines[1].to, IsAt(2, 1, 5));
  EXPECT_EQ(lines[3].to, lines[0].from);
}

TEST_F(Helpers, OutlinesFollowTheObjectsFacing) {
  // Turned 90 degrees about up, the object faces +x, with +z at its left and -z at its right.
  Object& t = *world.Spawn("{position: [10, 1, 3], rotation: [0, 90, 0]}");
  const std::vector<Vec3>& points = DrawTool::GetLineRenderer(t)->points;

  DrawTool::DrawSector(t, {}, 180, 2);
  // The centre, 98 points along the rim from left to right, and the centre again. The points lie
  // about the centre passed in; the object gives only the facing, not its position.
  ASSERT_EQ(Count(points), 100);
  EXPECT_THAT(points[1], IsAt(0, 0, 2));
  EXPECT_THAT(points[98], IsAt(0, 0, -2));
  EXPECT_THAT(points[99], IsAt(0, 0, 0));

  DrawTool::DrawCircle(t, {}, 1);
  ASSERT_EQ(Count(points), 101);
  // A quarter of the 100 steps round the circle lies at the object's right.
  EXPECT_THAT(points[25], IsAt(0, 0, -1));

  DrawTool::DrawRectangle(t, {}, 3, 2);
  // The centre passed in is the middle of the near side: 3 is the length ahead and 2 the width
  // across. The first point is repeated to close the outline.
  EXPECT_THAT(points, ElementsAre(IsAt(0, 0, 1), IsAt(3, 0, 1), IsAt(3, 0, -1), IsAt(0, 0, -1),
                                  IsAt(0, 0, 1)));

  MathTool::FacingLeft(t);
  DrawTool::DrawRectangle2D(t, 1, 3, 2);
  // The upright rectangle does start from the object's position. Facing left, it begins 1 away at
  // x = 9, reaches 3 further to x = 6, and spans 1 above and below y = 1. Its z is 0, whatever the
  // object's is. Facing right, the far side is at 10 + 1 + 3 = 14.
  EXPECT_THAT(points, ElementsAre(IsAt(9, 2, 0), IsAt(6, 2, 0), IsAt(6, 0, 0), IsAt(9, 0, 0),
                                  IsAt(9, 2, 0)));
  MathTool::FacingRight(t);
  DrawTool::DrawRectangle2D(t, 1, 3, 2);
  EXPECT_THAT(points[1], IsAt(14, 2, 0));

  DrawTool::DrawLine(t, {1, 2, 3}, {4, 5, 6});
  EXPECT_THAT(points, ElementsAre(IsAt(1, 2, 3), IsAt(4, 5, 6)));
  // After all these shapes there is still a single component: the line renderer is added once and
  // used again, which also keeps `points` valid.
  EXPECT_EQ(Count(t.Components()), 1);

  const Ref<Object> wide = world.Spawn("LineRenderer: {startWidth: 2, endWidth: 3}");
  const Ref<LineRenderer> line = DrawTool::GetLineRenderer(*wide);
  // A renderer that the object already had is used too, but its widths are set back to 0.1.
  EXPECT_TRUE(line->startWidth == 0.1f && line->endWidth == 0.1f);
}

TEST_F(Helpers, ASolidShapeIsFilledOutToItsOutline) {
  const auto tool = world.Add<DrawTool>();
  Object& t = *world.Spawn("{position: [10, 1, 3], rotation: [0, 90, 0]}");
  const std::vector<Vec3>& outline = DrawTool::GetLineRenderer(t)->points;
  const Vec3 c{1, 0, 1};
  const auto circle = [&](bool solid) {
    solid ? tool->DrawCircleSolid(t, c, 2) : DrawTool::DrawCircle(t, c, 2);
  };
  const auto rectangle = [&](bool solid) {
    solid ? tool->DrawRectangleSolid(t, c, 3, 2) : DrawTool::DrawRectangle(t, c, 3, 2);
  };
  const auto upright = [&](bool solid) {
    solid ? tool->DrawRectangleSolid2D(t, 1, 3, 2) : DrawTool::DrawRectangle2D(t, 1, 3, 2);
  };
  struct Case {
    const char* shape;
    std::function<void(bool solid)> draw;
    bool closed;  // The outline returns to its first point, which the mesh holds once.
  };
  const Case cases[] = {
      {"circle", circle, false}, {"rectangle", rectangle, true}, {"upright", upright, true}};
  for (const auto& [shape, draw, closed] : cases) {
    SCOPED_TRACE(shape);
    // The outline comes first, as the solid shape is compared with the points that it leaves in
    // the renderer.
    draw(false);
    draw(true);
    const Ref<Object> mesh = Object::Find("mesh");
    // The mesh object sits slightly above the ground; the vertices themselves carry the shape's
    // place.
    EXPECT_THAT(mesh->Position(), IsAt(0, 0.1f, 0));
    EXPECT_EQ(mesh->Get<MeshFilter>()->mesh->Vertices(),
              std::vector(outline.begin(), outline.end() - (closed ? 1 : 0)));
  }
}

TEST_F(Helpers, SolidShapesShareOneRedMeshObject) {
  const auto tool = world.Add<DrawTool>();
  // Clearing before anything was drawn has to be harmless.
  tool->ClearMesh();
  tool->DrawRectangleSolid(tool->Owner(), {}, 3, 2);
  const Ref<Object> shown = Object::Find("mesh");
  // A reference to the filter's own handle, so it shows whichever mesh the later draws put there.
  const Asset<Mesh>& mesh = shown->Get<MeshFilter>()->mesh;
  // Two triangles that share the first corner cover the four corners.
  EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 0, 2, 3));
  EXPECT_EQ(shown->Get<MeshRenderer>()->material->GetShader()->Name(), "Unlit/Color");
  EXPECT_EQ(shown->Get<MeshRenderer>()->material->GetColor(), (Color{1, 0, 0, 1}));

  tool->ClearMesh();
  // Clearing hides the object instead of destroying it, and the next solid shape shows the same
  // one again.
  EXPECT_FALSE(shown->IsActive());
  tool->DrawSectorSolid(tool->Owner(), {}, 64, 1);
  EXPECT_TRUE(shown->IsActive());
  // The centre and 30 points on the rim.
  EXPECT_EQ(Count(mesh->Vertices()), 31);

  // Two points cannot form a triangle: the object is still returned, with an empty triangle list.
  EXPECT_EQ(tool->CreateMesh({{}, kUp}), shown);
  EXPECT_TRUE(mesh->Triangles().empty());
}

TEST_F(Helpers, OutlinedAndSolidSectorsSpreadEvenlyOverTheWholeAngleAboutForward) {
  const auto tool = world.Add<DrawTool>();
  Object& t = tool->Owner();
  // Returns the rim alone, so that both kinds can be judged alike: a solid sector holds its centre
  // once, at the front, and an outline holds it at both ends.
  const auto rim = [&](bool solid, float angle) {
    if (solid) {
      tool->DrawSectorSolid(t, {}, angle, 2);
      const std::vector<Vec3>& fan = Object::Find("mesh")->Get<MeshFilter>()->mesh->Vertices();
      EXPECT_EQ(fan.front(), Vec3());
      return std::vector<Vec3>(fan.begin() + 1, fan.end());
    }
    DrawTool::DrawSector(t, {}, angle, 2);
    const std::vector<Vec3>& outline = DrawTool::GetLineRenderer(t)->points;
    EXPECT_TRUE(outline.front() == Vec3() && outline.back() == Vec3());
    return std::vector<Vec3>(outline.begin() + 1, outline.end() - 1);
  };
  // Degrees to the right of forward, which is +z here.
  const auto bearing = [](Vec3 p) { return std::atan2(p.x, p.z) * 180 / kPi; };

  for (const bool solid : {false, true}) {
    for (const float angle : {90.f, 180.f, 30.f}) {
      SCOPED_TRACE(testing::Message() << (solid ? "solid " : "outline ") << angle);
      const std::vector<Vec3> points = rim(solid, angle);
      ASSERT_EQ(Count(points), solid ? 30 : 98);
      EXPECT_NEAR(bearing(points.front()), -angle / 2, 1e-3f);
      EXPECT_NEAR(bearing(points.back()), angle / 2, 1e-3f);
      float unevenness = 0;
      for (int i = 1; i < Count(points); ++i) {
        const float step = bearing(points[i]) - bearing(points[i - 1]);
        // Points that include both edges leave one gap fewer than there are points: at 90 degrees
        // a solid sector steps by 90 / 29, about 3.1 degrees, and an outline by 90 / 97.
        unevenness = std::max(unevenness, std::abs(step - angle / (Count(points) - 1)));
      }
      EXPECT_LT(unevenness, 1e-3f);
    }
  }
}

TEST_F(Helpers, PlaneMathsIgnoresHeightAndFansDirectionsOut) {
  // 3 along x and 4 along z give 5; the 9 units of height do not count. The direction below keeps
  // its length and is not normalised.
  EXPECT_EQ(MathTool::GetDistance(*world.Spawn("position: [1, 9, 1]"),
                                  *world.Spawn("position: [4, 0, 5]")),
            5);
  EXPECT_THAT(MathTool::GetDirection(*world.Spawn("position: [1, 9, 1]"),
                                     *world.Spawn("position: [4, 0, 5]")),
              Points(3, 4));
  // Three directions lie 36 degrees apart, from left to right. Seven lie 30 degrees apart and run
  // the other way, from right to left. For none the result is empty.
  EXPECT_THAT(MathTool::SplitVector2({0, 1}, 3),
              ElementsAre(Points(-0.588, 0.809), Points(0, 1), Points(0.588, 0.809)));
  EXPECT_THAT(MathTool::SplitVector2({0, 1}, 7),
              ElementsAre(Points(1, 0), Points(0.866, 0.5), Points(0.5, 0.866), Points(0, 1),
                          Points(-0.5, 0.866), Points(-0.866, 0.5), Points(-1, 0)));
  EXPECT_THAT(MathTool::SplitVector2({0, 1}, 0), ElementsAre());
}

TEST_F(Helpers, TheFrameRateShowsEveryHalfSecondAndSurvivesAPause) {
  const Ref<Object> label = world.Spawn("{Text: {}, FPSDisplay: {}}");
  const Ref<FPSDisplay> display = label->Get<FPSDisplay>();
  world.RunFor(0.45f);
  // Before the first half second is over the text stays empty.
  EXPECT_EQ(label->Get<Text>()->GetText(), "");
  world.RunFor(0.1f);
  EXPECT_EQ(label->Get<Text>()->GetText(), "60.00 FPS (16.7 ms)");
  // After a first reading of 60 the average and the median have gone only a small part of the way
  // up from zero.
  EXPECT_NEAR(display->FPSAverage(), 6, 1e-3f);
  EXPECT_NEAR(display->FPSMedian(), 0.3f, 1e-3f);

  display->showMedian = true;
  // A full second at scale 0 must not spoil the figures, and doubled time must not double or halve
  // the rate: it is still 60 afterwards.
  Time::SetScale(0);
  world.RunFor(1);
  Time::SetScale(2);
  world.RunFor(0.3f);
  EXPECT_NEAR(display->CurrentFPS(), 60, 1e-3f);
  // The text now gives the median, which is still climbing, and its frame time: 1000 / 0.87 =
  // 1149.4 ms.
  EXPECT_EQ(label->Get<Text>()->GetText(), "0.87 FPS (1149.4 ms)");
}

TEST_F(Helpers, TheFrameRateCountsEveryFrameDrawnInItsInterval) {
  constexpr float kSlow = 1.f / 30;
  struct Case {
    const char* story;
    float scale;
    int slowFrames;  // Drawn first, at this scale.
    const char* shown;
  };
  // The figure is the mean of the frames' own rates, not frames over time: 30 frames at 30 and 30
  // at 60 give 45, where 60 frames in 1.5 s would give 40. Frames drawn at scale 0 do not use up
  // the half second, yet they count in its mean.
  for (auto [story, scale, slowFrames, shown] :
       {Case{"a frame that took no time counts for nothing", 1, 0, "60.00 FPS (16.7 ms)"},
        {"frames drawn while time stands still count", 0, 30, "45.00 FPS (22.2 ms)"}}) {
    SCOPED_TRACE(story);
    const Ref<Object> label = world.Spawn("{Text: {}, FPSDisplay: {}}");
    world.Step();
    Time::SetScale(scale);
    for (int frame = 0; frame < slowFrames; ++frame) world.Step(kSlow);
    Time::SetScale(1);
    // A frame without length has no rate; counting it would mean a division by zero.
    world.Step(0);
    world.RunUntil([&] { return !label->Get<Text>()->GetText().empty(); }, 1);
    EXPECT_EQ(label->Get<Text>()->GetText(), shown);
    label->Destroy();
  }
}

TEST_F(Helpers, TheRecordingHandFollowsThePointerAndLingersOnAPress) {
  world.GetWorld().screen.size = {540, 960};
  const Ref<Object> overlay =
      Instantiate(Resources::LoadTemplate("Workbench/Tools")->FindChild("RecordingOverlay"));
  overlay->SetActive(true);
  const auto shows = [&](const char* path) { return overlay->FindChild(path)->IsActive(); };

  world.Tap({100, 300});
  // The pointer's position doubles on both axes on its way from the screen to the overlay.
  EXPECT_THAT(overlay->FindChild("Hand")->Position(), IsAt(200, 600, 0));
  EXPECT_TRUE(shows("Hand/Pressed") && !shows("Hand/Released"));
  world.RunFor(0.1f);
  EXPECT_TRUE(shows("Hand/Released") && !shows("Hand/Pressed"));

  // The press lingers for a tenth of a real second after it began, whatever the time scale.
  for (const float scale : {1.f, 0.f, 3.f}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    world.Tap({100, 300});
    // Three frames on, the press must still show; two more and it must be over. Time standing
    // still may not hold it, nor tripled time cut it short.
    for (int frame = 0; frame < 3; ++frame) world.Step();
    EXPECT_TRUE(shows("Hand/Pressed"));
    for (int frame = 0; frame < 2; ++frame) world.Step();
    EXPECT_TRUE(shows("Hand/Released"));
  }
  Time::SetScale(1);

  // Both keys arrive in the same frame, and both must take effect in it.
  Input::Current().PostKey(Key::Space);
  Input::Current().PostKey(Key::J);
  world.Step();
  EXPECT_TRUE(shows("JumpLevel") && !shows("Hand"));
}

TEST_F(Helpers, AutoMoveShuttlesAtAnySpeed) {
  // At 47 a single frame covers about 0.78 units, far more than the tenth within which the mover
  // counts as arrived, so it could easily step past the end.
  for (const float speed : {2.f, 47.f}) {
    const Ref<Object> mover = world.Spawn("{AutoMove: {desPos: [0, 0, 2]}, children: {Load: {}}}");
    mover->Get<AutoMove>()->moveSpeed = speed;
    // The furthest it may overrun an end: the tolerance and one frame's travel, about 0.88 at the
    // higher speed.
    const float reach = 0.1f + speed * HeadlessHost::kFrame;
    const auto z = [&] { return mover->Child(0).Position().z; };

    EXPECT_TRUE(world.RunUntil([&] { return z() > 1.89f; }, 1.1f));
    EXPECT_TRUE(world.RunUntil([&] { return z() < 0.11f; }, 1.1f));
    EXPECT_FALSE(world.RunUntil([&] { return z() < -reach || z() > 2 + reach; }, 5));
  }

  const Ref<Object> idle =
      world.Spawn("{AutoMove: {oriPos: [1, 2, 3], desPos: [1, 2, 3]}, children: {Load: {}}}");
  world.RunFor(1);
  // With both ends in the same place there is no direction to move in. The child stays where it
  // was and is not taken to that place either.
  EXPECT_EQ(idle->Child(0).Position(), Vec3());
}

TEST_F(Helpers, AutoRotateTurnsBackwards) {
  const Ref<Object> aboutUp = world.Spawn("AutoRotate: {axis: Up, rotateSpeed: 90}");
  const Ref<Object> aboutRight = world.Spawn("AutoRotate: {axis: Right, rotateSpeed: 90}");
  const Ref<Object> aboutForward = world.Spawn("AutoRotate: {rotateSpeed: 90}");
  world.RunFor(1);
  // A forward quarter turn about up would face +x, as in the outline test; these turn the other
  // way. About right, forward therefore goes up instead of down, and about forward, the default
  // axis, up goes to +x.
  EXPECT_THAT(aboutUp->Forward(), IsAt(-1, 0, 0));
  EXPECT_THAT(aboutRight->Forward(), IsAt(0, 1, 0));
  EXPECT_THAT(aboutForward->Up(), IsAt(1, 0, 0));
}

// A rectangle of another shape than the screen's scales the pointer's axes apart.
TEST_F(Helpers, TheRecordingHandScalesEachAxisOnItsOwn) {
  world.GetWorld().screen.size = {540, 960};
  const Ref<Object> overlay = world.Spawn(R"({
    RectTransform: {size: [1080, 1440]},
    CanvasControl: {handUI: Hand, jumpLevelUI: JumpLevel},
    children: {
      JumpLevel: {active: false, InputField: {}},
      Hand: {RectTransform: {anchor: bottom-left}, HandUI: {}, children: {Released: {}, Pressed: {}}}
    }})");
  world.Tap({100, 300});
  // Across, 1080 / 540 doubles 100 to 200; upwards, 1440 / 960 makes 300 into 450.
  EXPECT_THAT(overlay->FindChild("Hand")->Get<RectTransform>()->AnchoredPosition(),
              Points(200, 450));
}

}  // namespace
}  // namespace Quarrow
