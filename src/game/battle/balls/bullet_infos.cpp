/*
 * Gives the engine's schema the fields of the designers' part tables, one Describe for each type;
 * the rows of BulletInfo and TypeEffect are described on their own because BulletInfos holds them
 * in lists.
 */
#include "game/battle/balls/bullet_infos.h"

#include "engine/graphics/material.h"

namespace Quarrow {

void BulletInfo::Describe(Schema<BulletInfo>& s) {
  s.Setting("BulletType", &BulletInfo::BulletType).Tooltip("两种基础元素，顺序不限");
  s.Setting("BulletObject", &BulletInfo::BulletObject);
}

void TypeEffect::Describe(Schema<TypeEffect>& s) {
  s.Setting("BulletType", &TypeEffect::BulletType);
  s.Setting("Material", &TypeEffect::Material).Tooltip("为混合球中属于此类型的一半上色");
  s.Setting("TypeObj", &TypeEffect::TypeObj).Tooltip("装饰物；可以为空");
}

void BulletInfos::Describe(Schema<BulletInfos>& s) {
  s.Setting("ElementMixBullet", &BulletInfos::ElementMixBullet);
  s.Setting("TypeMat", &BulletInfos::TypeMat);
  s.Setting("showMixObj", &BulletInfos::showMixObj).Tooltip("它的前两个子物体是混合球的两半");
}

}  // namespace Quarrow
