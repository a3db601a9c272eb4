#include "game/battle/balls/base_bullet.h"

#include <algorithm>
#include <array>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/battle/balls/ball_looks.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/skills/ball_hit.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

constexpr int kTopLevelWithoutRow = 5;

// What the two fast types add to the speed factor.
constexpr std::array kPenetrateSpeedByLevel{0.f, 0.1f, 0.2f, 0.3f, 0.5f};
constexpr float kSpeedBallBonus = 1.5f;
constexpr float kSpeedBallBonusPerLevel = 0.4f;

}  // namespace

void BaseBullet::Describe(Schema<BaseBullet>& s) {
  s.Setting("moveSpeed", &BaseBullet::moveSpeed).Tooltip("每秒移动的单位数，未计任何加成");
  s.Setting("detectDistance", &BaseBullet::detectDistance).Tooltip("球在一步之外还向前探测多远");
  s.Setting("currentBulletType", &BaseBullet::currentBulletType).Tooltip("由发射者设定").Required();
  s.Setting("isSplitBullet", &BaseBullet::isSplitBullet)
      .Tooltip("分裂出的球：回来时销毁，而不是排回队列");
  s.Setting("bulletScale", &BaseBullet::bulletScale);
}

void BaseBullet::OnCreate() {
  skillDamageManager = SkillDamageManager::Instance();
  shootManager = ShootManager::Instance();
  rb = Owner().Get<RigidBody>();
  rb->useGravity = false;
  canActive = false;
}

void BaseBullet::OnDestroy() {
  KillTweensOf(Owner());
  StopAllRoutines();
  Halt();
}

void BaseBullet::Init() {
  mRows = mTableSeen = skillDamageManager->SkillBallTable().Shared();
  SetUp();
  RefreshBulletShow(Owner(), currentBulletType, bulletScale);
}

void BaseBullet::InitWithLevel(int level) {
  mLevel = level;
  Init();
}

void BaseBullet::SetUp() {
  canActive = true;
  ReadSkillRows();
  RefreshAttack();
  RefreshTrigger();
}

void BaseBullet::ReadSkillRows() {
  // Each row shares its table's life, so the ball may keep it whatever happens to the table.
  const auto hold = [this](BulletType type) -> std::shared_ptr<const SkillBallInfo> {
    const SkillBallInfo* row = RowOf(type);
    return row ? std::shared_ptr<const SkillBallInfo>(mRows, row) : nullptr;
  };
  if (Count(currentBulletType) == 1) {
    const BulletType type = currentBulletType[0];
    std::shared_ptr<const SkillBallInfo> row = hold(type);
    if (!row) Log::Error("无法找到类型 {0} 的技能信息", type);
    currentSkillBallInfo = row;
    mCurName = row ? row->Name : EnumName(type);
    maxLevel = row ? row->MaxLevel : kTopLevelWithoutRow;
  } else if (Count(currentBulletType) == 2) {
    const BulletType firstType = currentBulletType[0], secondType = currentBulletType[1];
    const auto first = hold(firstType);
    const auto second = hold(secondType);
    currentSkillBallInfo = first ? first : second;
    if (first && second) {
      mCurName = first->Name + "+" + second->Name;
      maxLevel = std::max(first->MaxLevel, second->MaxLevel);
    } else {
      Log::Error("合成球初始化时无法找到技能信息：{0} 或 {1}", firstType, secondType);
      mCurName = Format("{0}+{1}", firstType, secondType);
      maxLevel = kTopLevelWithoutRow;
    }
  }
}

// A newer skill-ball table may be put in place while the battle runs (a designer's edit). The ball
// then takes it whole, at its next shot or change of level; while the new table lacks a row of one
// of its types, it keeps the version it has, every row of it.
bool BaseBullet::FollowSkillTable() {
  if (!skillDamageManager || skillDamageManager->SkillBallTable().Shared() == mTableSeen) {
    return false;
  }
  mTableSeen = skillDamageManager->SkillBallTable().Shared();
  const bool rowForEach =
      mTableSeen && std::ranges::all_of(currentBulletType, [this](BulletType type) {
        return mTableSeen->RowOf(type) != nullptr;
      });
  if (!rowForEach) return false;
  mRows = mTableSeen;
  ReadSkillRows();
  return true;
}

const SkillBallInfo* BaseBullet::RowOf(BulletType type) const {
  return mRows ? mRows->RowOf(type) : nullptr;
}

int BaseBullet::LevelValue(BulletType type, int withoutRow) const {
  const SkillBallInfo* row = RowOf(type);
  return row ? row->GetLevelValue(mLevel) : withoutRow;
}

bool BaseBullet::Has(BulletType type) const { return Holds(currentBulletType, type); }

bool BaseBullet::HasElement() const { return std::ranges::any_of(currentBulletType, IsElemental); }

bool BaseBullet::IsSingle(BulletType type) const { return IsSingle() && Has(type); }

bool BaseBullet::IsMixable() const {
  return IsSingle() && !Has(BulletType::Normal) && !IsEvolved(currentBulletType[0]);
}

void BaseBullet::SetBulletLevel(int level) {
  mLevel = level + (HasElement() ? HeroCount(kElementalAscension) : 0);
  RefreshAttack();
}

void BaseBullet::LevelUp() {
  if (IsMaxLevel()) return;
  ++mLevel;
  shootManager->OfferForMixing(this);
  RefreshAttack();
}

float BaseBullet::CalculateBallPercentage(const SkillBallInfo* skillInfo, int level) {
  if (!skillInfo) return 0;
  return (skillInfo->LevelUpAddValue * (level - 1) + skillInfo->Attack) / 100;
}

int BaseBullet::CalculateFinalDamage(int heroAttack, const SkillBallInfo* skillInfo, int level) {
  return RoundToInt(CalculateBallPercentage(skillInfo, level) * heroAttack);
}

void BaseBullet::RefreshAttack() {
  FollowSkillTable();
  const int heroAttack = ShootManager::GetPlayerAddAttack();
  if (IsSingle()) {
    attack = CalculateFinalDamage(heroAttack, currentSkillBallInfo.get(), mLevel);
    return;
  }
  const auto share = [this](int index) {
    return CalculateBallPercentage(RowOf(At(currentBulletType, index)), mLevel);
  };
  attack = RoundToInt((share(0) + share(1)) * 0.5f * heroAttack);
}

void BaseBullet::RefreshSpeedValue() {
  addSpeedValue = 1;
  if (Has(BulletType::Penetrate)) {
    const int last = Count(kPenetrateSpeedByLevel) - 1;
    addSpeedValue += At(kPenetrateSpeedByLevel, std::clamp(mLevel - 1, 0, last));
  }
  if (Has(BulletType::Speed)) {
    addSpeedValue += kSpeedBallBonus + kSpeedBallBonusPerLevel * (mLevel - 1);
  }
  if (HasElement()) addSpeedValue += HeroBonus(kSwiftElements);
  addSpeedValue += Hero2SkillManager::GetSpeedBonus();
  addSpeedValue += HeroBonus(kOvercharge);
}

void BaseBullet::CollisionEvent(Monster& monster) { BallHit(*this).Land(monster); }

void BaseBullet::ReleaseSplitClone(Vec3 direction) {
  BaseBullet& clone = *Instantiate(Ref(this), Owner().Position(), Owner().Rotation());
  clone.SetDir(direction);  // Before its level is set, so it flies at the speed of level 0.
  // A copy of this ball reads what this ball reads, for the one flight that it has.
  clone.mRows = mRows;
  clone.mTableSeen = skillDamageManager->SkillBallTable().Shared();
  clone.SetUp();  // The looks came with the copy.
  clone.SetBulletLevel(mLevel);
  clone.canSplit = false;
  clone.isSplitBullet = true;
  clone.Owner().SetLocalScale(bulletScale * kSmallBallScale);
}

void BaseBullet::Discard() {
  Halt();
  // Switched off at once: it must not fly, hit or come back in the steps that this frame has left.
  Owner().SetActive(false);
  Owner().Destroy();
}

void BaseBullet::Halt() {
  if (!rb) return;
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
}

}  // namespace Quarrow
