/*
 * Draws a sprite as a single quad, turned by its pose or, as a billboard, by the view. The last
 * position and heading persist between draws, so that a billboard can follow its motion.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Quarrow {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
  s.Setting("sprite", &SpriteRenderer::sprite);
  s.Setting("color", &SpriteRenderer::color);
  s.Setting("billboard", &SpriteRenderer::billboard).Tooltip("始终朝向摄像机");
  s.Setting("spin", &SpriteRenderer::spin).Tooltip("广告牌的自转速度，单位为度每秒");
  s.Setting("followsMotion", &SpriteRenderer::followsMotion).Tooltip("广告牌的顶部朝向前进方向");
  s.Include<Renderer>();
}

void SpriteRenderer::Draw(Stage& stage, const Pose& pose) {
  if (!sprite) return;
  const Vec2 natural = sprite->Size();
  // A 200 by 100 sprite at scale 2 gets half extents of 1 and 0.5.
  const Vec2 half = natural / std::max(natural.x, natural.y) * Vec2(pose.scale) * 0.5f;
  const Quat rotation =
      billboard ? BillboardRotation(stage.GetView(), pose.position) : pose.rotation;
  stage.AddQuad(pose.position, rotation * kRight * half.x, rotation * kUp * half.y, color,
                TextureOf(sprite), material.Get());
}

Quat SpriteRenderer::BillboardRotation(const View& view, Vec3 position) {
  if (followsMotion) {
    const Vec3 step = position - mLastPosition.value_or(position);
    // On the first draw, or when standing still, the step is zero and the earlier heading stays.
    if (step != Vec3(0)) {
      // Moving up the screen gives 0 degrees, moving right gives -90.
      mHeading =
          std::atan2(-glm::dot(step, view.Right()), glm::dot(step, view.Up())) / kRadiansPerDegree;
    }
    mLastPosition = position;
  }
  const auto spun = static_cast<float>(std::fmod(spin * World::Current().time.now, 360));
  return view.rotation * AngleAxis(mHeading + spun, kForward);
}

}  // namespace Quarrow
