#include "engine/graphics/effects/band.h"

#include <array>

#include "engine/core/error.h"

namespace Quarrow {
namespace {

// Round a corner that is sharper than this (as the cosine of the turn), a shared edge would pinch
// the band, so each stretch ends square.
constexpr float kGentleTurn = 0.3f;

}  // namespace

void Band::Draw(Stage& stage, std::span<const Vec3> points) const {
  const int last = Count(points) - 1;
  float length = 0;
  for (int i = 0; i < last; ++i) length += glm::distance(points[i], points[i + 1]);
  if (!(length > 0)) return;

  const auto wayOf = [&](int stretch) {
    if (stretch < 0 || stretch >= last) return Vec3(0);
    return Normalized(points[stretch + 1] - points[stretch]);
  };
  const auto edgeAt = [&](Vec3 point, float share, Vec3 way, Vec3 neighbour) {
    if (glm::dot(way, neighbour) > kGentleTurn) way += neighbour;
    const Vec3 side = Normalized(glm::cross(way, stage.GetView().TowardsEye(point))) *
                      (Lerp(startWidth, endWidth, share) / 2);
    const Color32 color = ToBytes(Lerp(startColor, endColor, share));
    return std::array{Vertex{point - side, {share, 0}, color},
                      Vertex{point + side, {share, 1}, color}};
  };

  float covered = 0;
  for (int i = 0; i < last; ++i) {
    const Vec3 way = wayOf(i);
    const auto start = edgeAt(points[i], covered / length, way, wayOf(i - 1));
    covered += glm::distance(points[i], points[i + 1]);
    const auto end = edgeAt(points[i + 1], covered / length, way, wayOf(i + 1));
    stage.AddQuads(std::array{start[0], start[1], end[1], end[0]}, texture, material);
  }
}

}  // namespace Quarrow
