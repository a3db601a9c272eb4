// A ball: its types, level and attack, and (in ball_flight.cpp) its flight. Its looks are in
// ball_looks.h, and what its hit does is in skills/ball_hit.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/services/bullet_type.h"

namespace Quarrow {

class Monster;
class RigidBody;
class ShootManager;
class SkillDamageManager;
struct Hit;
struct SkillBallExcelData;
struct SkillBallInfo;

class BaseBullet : public Component, public TriggerListener {
 public:
  static void Describe(Schema<BaseBullet>& s);

  // The maker sets currentBulletType, calls Init, and then sets the level.
  void Init();
  void InitWithLevel(int level);

  bool Has(BulletType type) const;
  bool HasElement() const;
  bool IsSingle() const { return currentBulletType.size() == 1; }
  bool IsSingle(BulletType type) const;  // Of that type and no other.
  bool IsMixable() const;                // Of one type that is neither plain nor evolved.
  const std::string& CurName() const { return mCurName; }

  // Levels count from 1.
  int Level() const { return mLevel; }
  void SetLevel(int level) { mLevel = level; }
  void SetBulletLevel(int level);  // With the hero's bonus, and the attack that follows from it.
  void LevelUp();
  bool IsMaxLevel() const { return mLevel >= maxLevel; }  // The hero's bonus can pass the top.

  // The share of the hero's attack that a type deals at a level; 0 without a row.
  static float CalculateBallPercentage(const SkillBallInfo* skillInfo, int level);
  static int CalculateFinalDamage(int heroAttack, const SkillBallInfo* skillInfo, int level);

  // A shot is SetDir and then RefreshAllState.
  void SetDir(Vec3 direction);
  void RefreshAllState();

  // Whether the ball passes through monsters even without the Penetrate type.
  bool CanPenetrate() const { return mCanPenetrate; }
  void SetCanPenetrate(bool canPenetrate);
  bool Penetrates() const { return mCanPenetrate || Has(BulletType::Penetrate); }

  // A smaller copy that flies off from here along `direction`, and is destroyed when it is done.
  void ReleaseSplitClone(Vec3 direction);

  void Discard();  // Out of play at once, and destroyed at the end of the frame.

  static bool IsInLayerMask(Layer layer, LayerMask mask) { return mask.Contains(layer); }

  virtual void CollisionEvent(Monster& monster);

  void OnCreate() override;
  void OnFixedStep() override;
  void OnTriggerContact(Collider& other) override;
  void OnDestroy() override;

  float moveSpeed = 10;         // Units a second, before addSpeedValue.
  float detectDistance = 0.1f;  // How far each ray looks beyond the step.
  float bulletScale = 0.6f;
  // One, or two for a mixed ball; a plain ball until its maker says.
  std::vector<BulletType> currentBulletType{BulletType::Normal};
  bool isSplitBullet = false;  // A clone, which nobody owns.

  Ref<RigidBody> rb;
  Vec3 moveDir;
  float addSpeedValue = 1;
  bool canActive = true;
  bool isCollision = false;  // It has touched something since it was fired.
  bool backToPlayer = false;
  bool canSplit = true;
  int monsterHitCount = 0;  // Since it last came back to the hero.

  // A ball reads all of its rows (for its attack, its top level and what its hits deal and set
  // off) from one version of the skill-ball table: the one in place when it was made, until it
  // takes a newer one at a shot or a change of level (FollowSkillTable).
  const SkillBallInfo* RowOf(BulletType type) const;  // Null when that version has no such row.
  int LevelValue(BulletType type, int withoutRow = 0) const;  // Of that row, at the ball's level.

  int attack = 0;
  int maxLevel = 0;
  std::shared_ptr<const SkillBallInfo> currentSkillBallInfo;  // The first type's row.

 private:
  void SetUp();  // All of Init but the looks, from the rows it holds.
  void ReadSkillRows();
  bool FollowSkillTable();  // True when it read its rows again.
  void RefreshAttack();
  void RefreshSpeedValue();
  void RefreshTrigger();
  void Halt();

  std::optional<Hit> CastAtWalls(Vec3 origin, Vec3 direction, float length) const;
  void MeetWall(float reach);
  bool MeetMonster(const Hit& hit);  // True when the ball rebounds.
  void LookPastMonsters(float reach);
  void MeetFarWall(const Hit& hit);
  void BounceOff(const Hit& hit);
  Vec3 SlideAlongWalls(Vec3 position, Vec3 step) const;
  void Strike(const Collider& collider);
  void EndFlight();

  Ref<SkillDamageManager> skillDamageManager;
  Ref<ShootManager> shootManager;
  std::shared_ptr<const SkillBallExcelData> mRows;       // The version that it reads.
  std::shared_ptr<const SkillBallExcelData> mTableSeen;  // The newest that it has looked at.
  std::string mCurName;
  int mLevel = 0;
  bool mCanPenetrate = false;
};

}  // namespace Quarrow
