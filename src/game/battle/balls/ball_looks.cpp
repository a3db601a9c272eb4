/*
 * Builds a ball's appearance by attaching parts as its children. A single type gets its own body
 * and type object, while any other list is dressed as a mix of two halves. Parts are only ever
 * added, so a second call would stack another set on the first.
 */
#include "game/battle/balls/ball_looks.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

constexpr Vec3 kBodyTilt{-55, 0, 0};

Ref<Object> AddPart(Object& ball, Ref<Object> part) {
  // A part that is missing is skipped, and the caller gets an empty Ref.
  return part ? Instantiate(part, ball.Position(), ball.Rotation(), ball) : Ref<Object>();
}

void DressMixed(Object& ball, const std::vector<BulletType>& types) {
  const SkillDamageManager& tables = *SkillDamageManager::Instance();
  const bool isElementPair = ShootManager::IsElementBullet(types);
  if (isElementPair) AddPart(ball, tables.GetBulletShow(types));

  const Ref<Object> halves = AddPart(ball, tables.MixShowBullet());
  for (const int half : {0, 1}) {
    const BulletType type = At(types, half);
    // Child 0 of the halves takes the material of the first type, child 1 that of the second.
    if (halves) halves->Child(half).Get<MeshRenderer>()->material = tables.GetTypeMaterial(type);
    if (!isElementPair) AddPart(ball, tables.GetTypeObject(type));
  }
}

}  // namespace

void RefreshBulletShow(Object& ball, const std::vector<BulletType>& types, float scale) {
  ball.SetLocalScale(Holds(types, BulletType::Mini) ? scale * kSmallBallScale : scale);

  if (types.size() == 1) {
    AddPart(ball, Resources::LoadTemplate("Prefabs/Bullet/" + EnumName(types[0])));
    AddPart(ball, SkillDamageManager::Instance()->GetTypeObject(types[0]));
  } else {
    DressMixed(ball, types);
  }
  // On a ball that began without children, child 0 is the part attached first. The trail is
  // attached afterwards, so it is never the one tilted.
  if (ball.ChildCount() > 0) ball.Child(0).SetLocalRotation(FromEuler(kBodyTilt));
  if (!Holds(types, BulletType::Speed)) {
    AddPart(ball, Resources::LoadTemplate("Prefabs/NormalTrail"));
  }
}

}  // namespace Quarrow
