// The designers' tables of the parts that balls are dressed in.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/services/bullet_type.h"

namespace Quarrow {

class Material;

// The look of a pair of base elements.
struct BulletInfo {
  static void Describe(Schema<BulletInfo>& s);

  std::vector<Quarrow::BulletType> BulletType;
  Ref<Object> BulletObject;
};

struct TypeEffect {
  static void Describe(Schema<TypeEffect>& s);

  Quarrow::BulletType BulletType = Quarrow::BulletType::Normal;
  Asset<Quarrow::Material> Material;  // Colours this type's half of a mixed ball.
  Ref<Object> TypeObj;                // An ornament; may be empty.
};

class BulletInfos final : public Component {
 public:
  static void Describe(Schema<BulletInfos>& s);

  std::vector<BulletInfo> ElementMixBullet;
  std::vector<TypeEffect> TypeMat;
  Ref<Object> showMixObj;  // Its first two children are the halves of a mixed ball.
};

}  // namespace Quarrow
