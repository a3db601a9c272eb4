#include "engine/graphics/sprite_renderer.h"

#include <algorithm>

#include "engine/graphics/stage.h"

namespace Quarrow {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
  s.Setting("sprite", &SpriteRenderer::sprite);
  s.Setting("color", &SpriteRenderer::color);
  s.Setting("billboard", &SpriteRenderer::billboard).Tooltip("Always faces the camera");
  s.Include<Renderer>();
}

void SpriteRenderer::Draw(Stage& stage, const Pose& pose) {
  if (!sprite) return;
  const Vec2 natural = sprite->Size();
  const Vec2 half = natural / std::max(natural.x, natural.y) * Vec2(pose.scale) * 0.5f;
  const Quat rotation = billboard ? stage.GetView().rotation : pose.rotation;
  stage.AddQuad(pose.position, rotation * kRight * half.x, rotation * kUp * half.y, color,
                TextureOf(sprite), material.Get());
}

}  // namespace Quarrow
