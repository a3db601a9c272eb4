/*
 * Checks that a camera's mapping from world to screen and back agrees with itself, for both
 * projections, and that its field of view fits screens of different shapes.
 */
#include "engine/graphics/camera.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Quarrow {
namespace {

TEST(Camera, ARayThroughAPointsPlaceOnScreenMeetsThatPoint) {
  for (const bool orthographic : {false, true}) {
    TestWorld world;
    world.Spawn("{RectTransform: {}, Canvas: {}}");
    world.Spawn(Format("{position: [0, 20, -9], rotation: [50, 0, 0], Camera: {orthographic: {0}}}",
                       orthographic));
    const Vec3 point(2, 0.5f, 10);
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
    // The point lies to the right of the middle of the view and above it. A mirrored axis would
    // cancel out in the round trip below, so it is caught here.
    EXPECT_GT(onScreen.x, 540);
    EXPECT_GT(onScreen.y, 960);

    const Ray ray = Camera::Main()->ScreenPointToRay(onScreen);
    // The cross product vanishes only if the point lies on the line of the ray.
    EXPECT_LT(glm::length(glm::cross(ray.direction, point - ray.origin)), 1e-3f);
  }
}

TEST(Camera, KeepsItsFieldInViewOnEveryScreen) {
  TestWorld world;
  const auto camera = world.Spawn("Camera: {fieldOfView: [90, 90]}")->Get<Camera>();
  world.GetWorld().screen.size = {100, 300};
  // At 90 degrees and a distance of 1 the view reaches 1 to each side, so this point is a corner
  // of the field. The field fills a square of 100 around the middle at (50, 150), which puts the
  // corner at (100, 200). On the wide screen the middle is (150, 50).
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1, 1, 1}), Vec3(100, 200, 1)), 1e-3f);
  world.GetWorld().screen.size = {300, 100};
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({1, 1, 1}), Vec3(200, 100, 1)), 1e-3f);
}

}  // namespace
}  // namespace Quarrow
