#include "game/battle/balls/bullet_infos.h"

#include "engine/graphics/material.h"

namespace Quarrow {

void BulletInfo::Describe(Schema<BulletInfo>& s) {
  s.Setting("BulletType", &BulletInfo::BulletType).Tooltip("Two base elements, in either order");
  s.Setting("BulletObject", &BulletInfo::BulletObject);
}

void TypeEffect::Describe(Schema<TypeEffect>& s) {
  s.Setting("BulletType", &TypeEffect::BulletType);
  s.Setting("Material", &TypeEffect::Material).Tooltip("Colours this type's half of a mixed ball");
  s.Setting("TypeObj", &TypeEffect::TypeObj).Tooltip("An ornament; may be empty");
}

void BulletInfos::Describe(Schema<BulletInfos>& s) {
  s.Setting("ElementMixBullet", &BulletInfos::ElementMixBullet);
  s.Setting("TypeMat", &BulletInfos::TypeMat);
  s.Setting("showMixObj", &BulletInfos::showMixObj)
      .Tooltip("Its first two children are the halves of a mixed ball");
}

}  // namespace Quarrow
