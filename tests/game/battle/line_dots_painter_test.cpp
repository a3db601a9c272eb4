/*
 * Checks the dots that are painted along aiming lines: where they stand, how they grow and shrink,
 * and when they are hidden, reused or removed. The fixture spawns a painter with one line, and its
 * helper gives that line new points, runs one frame and returns the poses of the dots that show. A
 * line called Aim gets its dots in a container called Dots_Aim, so names tie the two together.
 * Positions and sizes are worked out from the insets and from the world's time.
 */
#include "game/battle/visuals/line_dots_painter.h"

#include <gmock/gmock.h>

#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

class AimDots : public testing::Test {
 protected:
  AimDots() {
    // The text spawned next names this component, so it has to be registered first.
    RegisterComponents<LineDotsPainter>();
    // The stray container has a line of its own. Since its name marks it as a container, that line
    // gets no dots, and the counts in the tests rely on this.
    root = world.Spawn(R"(
      LineDotsPainter:
      children:
        Aim: {LineRenderer: {}}
        Dots_Stray: {LineRenderer: {points: [[0, 0, 0], [0, 0, 9]]}}
    )");
    line = root->FindChild("Aim")->Get<LineRenderer>();
  }

  // Returns just the dots in use: hidden ones stay in the container but are not found by the
  // search.
  std::vector<Pose> Paint(std::vector<Vec3> points) {
    line->points = std::move(points);
    world.Step();
    std::vector<Pose> dots;
    for (const Ref<SpriteRenderer> dot : root->GetAllInChildren<SpriteRenderer>()) {
      dots.push_back(dot->Owner().WorldPose());
    }
    return dots;
  }

  TestWorld world;
  Ref<Object> root;
  Ref<LineRenderer> line;
};

TEST_F(AimDots, SpreadEvenlyBetweenTheInsets) {
  struct Case {
    float length;
    int count;
    float first, last;
    float padding = 0;
  };
  // The inset at each end is 0.12 plus the padding. A length of 10.44 leaves 10.2, which 26 dots
  // share in 25 equal gaps. Where the two insets exceed the length, as with 0.2 against 0.24 or
  // 0.8 against 0.84, a single dot stands in the middle.
  for (const auto [length, count, first, last, padding] : {Case{10.44f, 26, 0.12f, 10.32f},
                                                           {1, 2, 0.12f, 0.88f},
                                                           {0.2f, 1, 0.1f, 0.1f},
                                                           {0.5f, 2, 0.12f, 0.38f},
                                                           {2, 3, 0.42f, 1.58f, 0.3f},
                                                           {0.8f, 1, 0.4f, 0.4f, 0.3f}}) {
    root->Get<LineDotsPainter>()->extraEdgePadding = padding;
    const std::vector<Pose> dots = Paint({{0, 0, 0}, {0, 0, length}});
    ASSERT_EQ(Count(dots), count);
    EXPECT_NEAR(dots.front().position.z, first, 1e-4f);
    EXPECT_NEAR(dots.back().position.z, last, 1e-4f);
  }
  // A line of one point has no length and gets one dot on that point; a line of none gets no dots.
  EXPECT_EQ(Paint({{1, 2, 3}}).at(0).position, Vec3(1, 2, 3));
  EXPECT_THAT(Paint({}), testing::IsEmpty());
}

TEST_F(AimDots, FollowALocalLineRoundItsBendsAndBreatheAgainstTheirNeighbours) {
  line->useWorldSpace = false;
  line->Owner().SetPosition({0, 5, 0});
  const std::vector<Pose> dots = Paint({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  ASSERT_EQ(Count(dots), 5);
  // The line is 2 long, so five dots stand 0.44 apart from 0.12 on. The fourth is at 1.44, which
  // is 0.44 past the bend, and the owner's height of 5 is added because the points are local.
  EXPECT_NEAR(glm::distance(dots[3].position, Vec3(0.44f, 5, 1)), 0, 1e-4f);
  EXPECT_NE(dots[0].scale.x, dots[1].scale.x);
  // Neighbours breathe in opposition: what one gains above 0.12 the other loses below 0.24, so
  // their sum is constant.
  EXPECT_NEAR(dots[0].scale.x + dots[1].scale.x, 0.12f + 0.24f, 1e-5f);
  EXPECT_EQ(dots[0].scale.x, dots[2].scale.x);
}

TEST_F(AimDots, HideWithTheirLineAndAreReused) {
  const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 1}};
  Paint(points);
  line->SetEnabled(false);
  EXPECT_THAT(Paint(points), testing::IsEmpty());
  line->SetEnabled(true);
  EXPECT_EQ(Count(Paint(points)), 2);
  // Hiding and showing the line again has made no further dots.
  EXPECT_EQ(root->FindChild("Dots_Aim")->ChildCount(), 2);

  // With this switched off, a disabled line keeps its dots.
  root->Get<LineDotsPainter>()->followLineRendererEnabled = false;
  line->SetEnabled(false);
  EXPECT_EQ(Count(Paint(points)), 2);

  // No line is called Stray, so that container is an orphan; the one for Aim has its line and
  // stays, although the line is disabled.
  root->Get<LineDotsPainter>()->CleanOrphanDotsContainers();
  world.Step();
  EXPECT_FALSE(root->FindChild("Dots_Stray"));
  EXPECT_TRUE(root->FindChild("Dots_Aim"));
}

TEST_F(AimDots, BreatheInTimeEachLineHalfARadianAheadOfTheOneBefore) {
  const Ref<LineRenderer> second = Object::Create("Second", root)->Add<LineRenderer>();
  second->points = {{1, 0, 0}, {1, 0, 1}};
  // Where a dot stands in its breath, from its diameter: -1 at the smallest, 1 at the largest.
  const auto breath = [&](const std::string& container, int dot) {
    const float diameter = root->FindChild(container)->Child(dot).LocalScale().x;
    // Diameters run from 0.12 to 0.24, so 0.18 is the middle and gives 0.
    return (diameter - 0.12f) / 0.12f * 2 - 1;
  };
  for (int frame = 0; frame < 3; ++frame) {
    Paint({{0, 0, 0}, {0, 0, 1}});
    // The breath advances two radians for each second of the world's time.
    const float phase = 2 * static_cast<float>(world.GetWorld().time.now);
    EXPECT_NEAR(breath("Dots_Aim", 0), std::sin(phase), 1e-4f);
    EXPECT_NEAR(breath("Dots_Second", 0), std::sin(phase + 0.5f), 1e-4f);
    EXPECT_NEAR(breath("Dots_Second", 1), -std::sin(phase + 0.5f), 1e-4f);
    world.RunFor(0.3f);
  }
}

TEST_F(AimDots, FaceTheCameraInTheirColour) {
  const Ref<Object> camera = world.Spawn("{position: [0, 20, -9], rotation: [50, 0, 0], Camera: }");
  Paint({{0, 0, 0}, {0, 0, 1}});
  const Color tint{1, 0.5f, 0, 1};
  root->Get<LineDotsPainter>()->dotColor = tint;
  // Two dots already exist from the first painting, and the longer line adds three. All five must
  // carry the new colour, not just the new ones.
  Paint({{0, 0, 0}, {0, 0, 2}});
  const auto dots = root->GetAllInChildren<SpriteRenderer>();
  ASSERT_EQ(Count(dots), 5);
  for (const Ref<SpriteRenderer> dot : dots) {
    EXPECT_NEAR(glm::distance(dot->Owner().Forward(), -camera->Forward()), 0, 1e-4f);
    EXPECT_EQ(dot->color, tint);
  }
}

// The containers may wait under the lines' own parent, as a designer left them.
TEST(AimDotsElsewhere, UseAContainerFoundUnderTheLinesRoot) {
  TestWorld world;
  RegisterComponents<LineDotsPainter>();
  const Ref<Object> painter = world.Spawn(R"(
    LineDotsPainter: {linesRoot: Lines}
    children:
      Lines:
        children:
          Aim: {LineRenderer: {points: [[0, 0, 0], [0, 0, 1]]}}
          Dots_Aim: {}
  )");
  world.Step();
  // A second container beside the lines' root would raise this to two.
  EXPECT_EQ(painter->ChildCount(), 1);
  EXPECT_EQ(painter->FindChild("Lines")->FindChild("Dots_Aim")->ChildCount(), 2);
}

}  // namespace
}  // namespace Quarrow
