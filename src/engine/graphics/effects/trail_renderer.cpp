#include "engine/graphics/effects/trail_renderer.h"

#include "engine/graphics/effects/band.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

// A moving trail keeps a position for each frame of this time, and draws them all in every frame.
constexpr float kLongestTime = 10;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& s) {
  s.Setting("time", &TrailRenderer::time)
      .Tooltip("一个位置留在拖尾中的秒数")
      .Limits(0, kLongestTime);
  s.Setting("minDistance", &TrailRenderer::minDistance);
  s.Setting("startWidth", &TrailRenderer::startWidth);
  s.Setting("endWidth", &TrailRenderer::endWidth);
  s.Setting("startColor", &TrailRenderer::startColor);
  s.Setting("endColor", &TrailRenderer::endColor);
  s.Setting("sprite", &TrailRenderer::sprite);
  s.Include<Renderer>();
}

void TrailRenderer::Draw(Stage& stage, const Pose& pose) {
  const double now = World::Current().time.now;
  const double oldest = now - time;

  // The last of the expired marks slides towards the next, so that the tail shrinks smoothly.
  while (mMarks.size() > 1 && mMarks[1].time <= oldest) mMarks.erase(mMarks.begin());
  if (!mMarks.empty() && mMarks.front().time < oldest) {
    Mark& tail = mMarks.front();
    const Mark next = mMarks.size() > 1 ? mMarks[1] : Mark{pose.position, now};
    const auto share = static_cast<float>((oldest - tail.time) / (next.time - tail.time));
    tail = {Lerp(tail.position, next.position, Clamp01(share)), oldest};
  }

  std::vector<Vec3> path{pose.position};
  for (auto mark = mMarks.rbegin(); mark != mMarks.rend(); ++mark) path.push_back(mark->position);
  Band{startWidth, endWidth, startColor, endColor, TextureOf(sprite), material.Get()}.Draw(stage,
                                                                                           path);

  if (mMarks.empty() || glm::distance(mMarks.back().position, pose.position) > minDistance ||
      mMarks.back().time < now - time / 2) {
    mMarks.push_back({pose.position, now});
  }
}

}  // namespace Quarrow
