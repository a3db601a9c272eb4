/*
 * Copies the points, brings them into the world, bends them into a zigzag if there is jitter, and
 * hands them to a Band. The stored points stay as they were. A zigzag is built anew in each Draw,
 * but its seed changes only with the flicker step, so its random choices hold between flickers.
 */
#include "engine/graphics/effects/line_renderer.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/effects/band.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kFlickersPerSecond = 20;
constexpr float kKinkSpacing = 1.6f;  // As a multiple of the jitter.
constexpr int kMostKinks = 24;

// Keeps the given points, and swings from side to side between them.
std::vector<Vec3> Zigzag(const std::vector<Vec3>& path, float jitter, const View& view,
                         Generator generator) {
  std::vector<Vec3> zigzag{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 from = path[i - 1], to = path[i];
    // A length of 8 with a jitter of 0.5 gives 8 / 0.8 = 10, and so nine points between the ends.
    // At 0 or 1 the stretch stays straight.
    const int kinks =
        std::min(RoundToInt(glm::distance(from, to) / (jitter * kKinkSpacing)), kMostKinks);
    // At right angles to the view as well as to the line, so that the swings are seen from the
    // side.
    Vec3 side = Normalized(glm::cross(to - from, view.TowardsEye(from))) * jitter;
    if (generator.Chance(50)) side = -side;
    for (int kink = 1; kink < kinks; ++kink, side = -side) {
      // Moving by at most 0.3 of a step keeps the points in order: of 10, the first lies at 0.07
      // to 0.13, the second at 0.17 to 0.23.
      const float share = (kink + generator.Range(-0.3f, 0.3f)) / kinks;
      zigzag.push_back(Lerp(from, to, share) + side * generator.Range(0.1f, 1.f));
    }
    zigzag.push_back(to);
  }
  return zigzag;
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& s) {
  s.Setting("points", &LineRenderer::points);
  s.Setting("useWorldSpace", &LineRenderer::useWorldSpace);
  s.Setting("startWidth", &LineRenderer::startWidth);
  s.Setting("endWidth", &LineRenderer::endWidth);
  s.Setting("startColor", &LineRenderer::startColor);
  s.Setting("endColor", &LineRenderer::endColor);
  s.Setting("sprite", &LineRenderer::sprite);
  s.Setting("jitter", &LineRenderer::jitter).Tooltip("闪烁的折线最远偏离多少");
  s.Include<Renderer>();
}

Vec3 LineRenderer::WorldPoint(int index) const {
  const Vec3 point = At(points, index);
  return useWorldSpace ? point : Owner().WorldPose().ToOuter(point);
}

void LineRenderer::Draw(Stage& stage, const Pose& pose) {
  // Zigzag relies on this too, as it reads the first point unasked.
  if (points.size() < 2 || (startWidth <= 0 && endWidth <= 0)) return;
  std::vector<Vec3> path = points;
  if (!useWorldSpace) {
    for (Vec3& point : path) point = pose.ToOuter(point);
  }
  if (jitter > 0) {
    const auto flicker = static_cast<std::uint64_t>(Time::Now() * kFlickersPerSecond);
    path = Zigzag(path, jitter, stage.GetView(), Generator((flicker << 32) + Id()));
  }
  Band{startWidth, endWidth, startColor, endColor, TextureOf(sprite), material.Get()}.Draw(stage,
                                                                                           path);
}

}  // namespace Quarrow
