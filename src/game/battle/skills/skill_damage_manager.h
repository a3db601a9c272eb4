// Keeps the table of ball types and their visual parts, and (in timed_skills.cpp) runs the skills
// that take time: electric chains, lasers and thunderstorms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/followed_asset.h"
#include "game/battle/balls/bullet_infos.h"
#include "game/battle/monsters/attack_ability.h"
#include "game/services/singleton_mono.h"
#include "game/services/tables/skill_ball_table.h"

namespace Quarrow {

class Monster;

class SkillDamageManager final : public Singleton_Mono<SkillDamageManager> {
 public:
  static void Describe(Schema<SkillDamageManager>& s);

  // The rows of the skill-ball table in table order. They are read-only: other rows come only with
  // another table, which every lookup answers from once loaded. The creation loads the shipped one;
  // when a newer version of a table loaded by its path is put in place, the lookups answer from
  // that.
  const std::vector<SkillBallInfo>& skillBallInfoList() const;
  const Asset<const SkillBallExcelData>& SkillBallTable() const;  // The one answered from now.
  void LoadSkillBallTable(Asset<const SkillBallExcelData> table);

  // Every lookup answers with its first match, or with nothing.
  const SkillBallInfo* GetSkillInfoByType(BulletType type) const;
  const SkillBallInfo* GetSkillInfoById(int id) const;
  std::string GetTypeName(BulletType type) const;
  std::string GetTypeDescription(BulletType type) const;
  int GetDamage(BulletType type, int level) const;

  // The value of a type's row at a level, or `withoutRow`.
  int LevelValue(BulletType type, int level, int withoutRow = 0) const;

  Asset<Material> GetTypeMaterial(BulletType type) const;
  Ref<Object> GetTypeObject(BulletType type) const;
  Ref<Object> GetBulletShow(const std::vector<BulletType>& types) const;  // In either order.
  Ref<Object> MixShowBullet() const { return bulletInfos->showMixObj; }

  // Both do nothing for a monster that is dead or gone.
  void ElectricAroundMonster(Ref<Monster> monster, int electricCount, const AttackAbility& ability);
  void ShootLaserMonster(Ref<Monster> monster, bool max, const AttackAbility& ability);

  // Hops from monster to monster, and then hurts all that it reached.
  Routine ElectricAround(Ref<Monster> monster, int electricCount, AttackAbility ability);
  // Beams along the lane, and across it too when `max`. It completes even if the battle halts.
  Routine ShootLaser(Ref<Monster> monster, bool max, AttackAbility ability);
  Routine CreateThunderstorm(Vec3 position, AttackAbility ability);

  void OnCreate() override;

  float electricCheckRange = 5;

 private:
  const TypeEffect* FindTypeEffect(BulletType type) const;

  FollowedAsset<const SkillBallExcelData> mSkillBallTable;

  Ref<BulletInfos> bulletInfos;
};

}  // namespace Quarrow
