// A monster's step: walking, attacking, and the passing of its status effects and hit flash.
#include "game/battle/monsters/monster.h"

#include <algorithm>

#include "engine/graphics/models/animator.h"
#include "engine/graphics/models/outlinable.h"
#include "engine/graphics/texture.h"
#include "engine/physics/queries.h"
#include "engine/tween/tween.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/flow/step_timer.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/monsters/occupied_area.h"
#include "game/battle/monsters/timed_debuffs.h"

namespace Quarrow {
namespace {

constexpr char kWalkState[] = "animation_Zombie_mutant_walk";

constexpr float kAttackRange = 3;  // Along the lane, whatever the column.
constexpr float kLungeSeconds = 0.3f;

// The rays that look for a monster in the way.
constexpr float kLookHeight = 0.5f;
constexpr float kLookAhead = 0.5f;

constexpr float kKnockbackSeconds = 0.2f;
constexpr float kFrozenKnockbackFactor = 3;

constexpr Color kNoFlash = kWhite.WithAlpha(0);
// The share of the remaining colour lost in each step, so the fade slows as it goes: after ten
// steps about 35% is left (0.9 to the tenth).
constexpr float kFlashFadePerStep = 0.1f;
constexpr float kFlashSeconds = 3;

}  // namespace

void Monster::Describe(Schema<Monster>& s) {
  s.Setting("occupiedArea", &Monster::occupiedArea);
  s.Setting("damageTextPos", &Monster::damageTextPos).Tooltip("没有它时不显示伤害数字");
  s.Setting("center", &Monster::center).Tooltip("身体的中心").Required();
  s.Setting("model", &Monster::model).Tooltip("扑向英雄；它的第一个子物体带有网格").Required();
  s.Setting("warningObj", &Monster::warningObj)
      .Tooltip("怪物进入可攻击英雄的范围时显示")
      .Required();
  s.Setting("tex2D", &Monster::tex2D).Tooltip("碎片的颜色取自它");
}

LayerMask Monster::Mask() {
  static const LayerMask kMask = LayerMask::Named("Monster");
  return kMask;
}

void Monster::Init(MonsterStats rMonsterStats) {
  mIsDead = false;
  mMoveSpeed = MonsterMgr::Instance()->monsterMoveSpeed;
  CreateEff();
  Animator()->Play(kWalkState);
  mMonsterStats = rMonsterStats;
  mOutlinable = Owner().Get<Outlinable>();
}

// Walking and attacking come before the status effects are stepped, so an effect that ends in this
// step is still in the map while the monster moves or attacks. In range it stands and attacks;
// otherwise it walks unless another monster is in the way.
void Monster::FixedUpdateData() {
  if (!GameMgr::IsGaming()) return;

  const Vec3 position = Owner().Position();
  const bool inRange = position.z < LevelMgr::Instance()->hero->Owner().Position().z + kAttackRange;
  ShowWarning(inRange);
  if (inRange) {
    StepAttack();
  } else if (!IsBlocked()) {
    Owner().SetPosition(position - kForward * MoveSpeed() * Time::kFixedStep);
  }

  StepDebuffs();
  StepFlash();
}

// Counts the cells of the front row, y = 0: cells (0,0), (1,0) and (0,1) give 2. The result is
// kept, and 0 means not yet counted, so changes to the cells after a nonzero count go unnoticed.
int Monster::Width() {
  if (mWidth == 0) {
    const auto& cells = occupiedArea->occupiedPositions;
    mWidth = static_cast<int>(std::ranges::count(cells, 0, &GridPosition::y));
  }
  return mWidth;
}

// Casts one ray towards the hero for each column, starting at the object's own x and going right:
// a width of 3 looks from x, x + 1 and x + 2. One hit is enough to stop the whole body.
bool Monster::IsBlocked() {
  const int columns = std::max(Width(), 1);
  for (int column = 0; column < columns; ++column) {
    const Vec3 eye = Owner().Position() + Vec3(column, kLookHeight, 0);
    if (Physics::CastRay(eye, -kForward, kLookAhead, Mask())) return true;
  }
  return false;
}

void Monster::SetSpeed(float rSpeed) {
  mTotalSpeed = rSpeed;
  Animator()->speed = rSpeed;
}

// The strongest slowdown wins; they do not multiply. Factors of 0.7 and 0.5 give 0.5, and starting
// from 1 means that no effect can speed a monster up.
void Monster::RefreshSpeed() {
  float slowest = 1;
  for (const auto& [type, effect] : mDebuffDic) {
    // An effect that has ended stays in the map until StepDebuffs erases it, so it has to be
    // passed over here.
    if (effect->isWorking) slowest = std::min(slowest, effect->SpeedFactor());
  }
  SetSpeed(slowest);
}

void Monster::ApplyKnockback(float distance) {
  if (distance <= 0) return;
  if (IsHaveBuff(EDebuffType::Frozen)) distance *= kFrozenKnockbackFactor;
  TweenPosition(Owner(), Owner().Position() + kForward * distance, kKnockbackSeconds)
      .SetEase(Ease::OutQuad);
}

void Monster::StepAttack() {
  float ratio = 1;
  if (const auto* slow = FindDebuff<AttackSlowDebuff>()) {
    // Returns before the timer is touched, so a frozen attack keeps the waiting time it has
    // gathered and goes on from there.
    if (slow->IsAttackFrozen()) return;
    ratio = slow->GetAttackSpeedMultiplier();
  }
  // A slower attack stretches the interval: 4 seconds at a ratio of 0.5 become 8.
  if (TimerFires(mAttackCountTime, mAttackIntervalTime / ratio)) AttackPlayer();
}

// The tween ends with the model, so a monster that is killed on the way deals no damage.
void Monster::AttackPlayer() {
  const Ref<Hero> hero = LevelMgr::Instance()->hero;
  TweenPosition(model, hero->Owner().Position(), kLungeSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete([body = model, hero, damage = mMonsterStats.ATK] {
        TweenLocalPosition(body, Vec3(0), kLungeSeconds).SetEase(Ease::Linear);
        hero->BeAttacked(damage);
      });
}

void Monster::ShowWarning(bool rIsShow) {
  if (warningObj->IsActiveSelf() != rIsShow) warningObj->SetActive(rIsShow);
}

void Monster::StepDebuffs() {
  for (const auto& [type, effect] : mDebuffDic) effect->FixedUpdateState();
  // Erased in a second pass, because removing an entry inside the loop would invalidate its
  // iterator. Erasing destroys the effect, so pointers from FindDebuff must not be kept across
  // steps.
  std::erase_if(mDebuffDic, [](const auto& entry) { return !entry.second->isWorking; });
}

// The timer is left running: a flash ends three seconds after the hit that began it.
void Monster::StartFlash() {
  mIsChangeColor = true;
  if (mOutlinable) mOutlinable->fillColor = kWhite;
}

void Monster::StepFlash() {
  if (!mIsChangeColor) return;
  // Runs even without an outline, so that the flag still clears on time.
  mIsChangeColor = !TimerFires(mChangeColorCountTime, kFlashSeconds);
  if (!mOutlinable) return;
  Color& fill = mOutlinable->fillColor;
  // The blend only approaches the clear colour; the last step sets it exactly.
  fill = mIsChangeColor ? Lerp(fill, kNoFlash, kFlashFadePerStep) : kNoFlash;
}

Ref<Animator> Monster::Animator() {
  if (!mAnimator) mAnimator = Owner().GetInChildren<Quarrow::Animator>(Inactive::Include);
  return mAnimator;
}

Ref<DebuffEff> Monster::DebuffEff() {
  CreateEff();
  return mDebuffEff;
}

// Makes at most one holder for each monster. Without a template the reference stays empty and the
// next call tries again, so callers of DebuffEff must allow for an empty one.
void Monster::CreateEff() {
  if (mDebuffEff) return;
  if (const auto holder = MonsterMgr::Instance()->DebuffEff) {
    mDebuffEff = Instantiate(holder, center->Position(), kUnrotated, Owner());
  }
}

}  // namespace Quarrow
