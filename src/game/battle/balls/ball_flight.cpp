// How a ball flies: two rays a step, one for the walls and one for what else lies ahead.

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_time.h"
#include "game/battle/balls/base_bullet.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/monsters/monster.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float kClearance = 0.01f;  // Between a ball and the surface that it is placed at.
constexpr Rect kField{{-10, -10}, {10, 30}};  // In x and z.
constexpr int kWallsInACorner = 2;

// Each monster of a rally sounds a little higher than the last.
constexpr float pitchIncrement = 0.08f;
constexpr float maxPitchMultiplier = 3;

Vec3 JustOff(const Hit& hit) { return hit.point + hit.normal * kClearance; }
Layer LayerOf(const Hit& hit) { return hit.collider->Owner().GetLayer(); }

}  // namespace

void BaseBullet::SetDir(Vec3 direction) {
  moveDir = Normalized(direction);
  RefreshSpeedValue();
}

void BaseBullet::RefreshAllState() {
  isCollision = false;
  backToPlayer = false;
  canActive = true;
  canSplit = true;
  if (FollowSkillTable()) RefreshAttack();
}

void BaseBullet::SetCanPenetrate(bool canPenetrate) {
  mCanPenetrate = canPenetrate;
  RefreshTrigger();
}

// Only a penetrating ball hits by contact, so no other pays for a collider.
void BaseBullet::RefreshTrigger() {
  if (const Ref<Collider> trigger = Owner().Get<Collider>()) trigger->SetEnabled(Penetrates());
}

void BaseBullet::OnFixedStep() {
  if (!canActive || !GameMgr::IsGaming()) return;
  const ShootManager& shooter = *shootManager;

  // Fixed before any bounce: a new direction counts from the next step.
  const Vec3 step = moveDir * moveSpeed * addSpeedValue * Time::kFixedStep;
  const float reach = glm::length(step) + detectDistance;

  MeetWall(reach);

  bool rebounded = false;
  const LayerMask hitMask = shooter.monsterMask | shooter.backMask | shooter.playerMask;
  if (const auto hit = Physics::CastRay(Owner().Position(), moveDir, reach, hitMask)) {
    const Layer layer = LayerOf(*hit);
    if (IsInLayerMask(layer, shooter.playerMask) && isCollision) {
      monsterHitCount = 0;
      PlayFeedback(GameFeedbackType::Ball_BackToPlayer);
      EndFlight();
      return;
    }
    if (IsInLayerMask(layer, shooter.monsterMask)) {
      isCollision = true;
      if (Penetrates()) {
        LookPastMonsters(reach);
      } else {
        rebounded = MeetMonster(*hit);
      }
    }
    if (IsInLayerMask(layer, shooter.backMask)) MeetFarWall(*hit);
  }

  const Vec3 position = Owner().Position();
  rb->MovePosition(rebounded ? SlideAlongWalls(position, step) : position + step);
  if (!kField.Contains({position.x, position.z})) EndFlight();
}

std::optional<Hit> BaseBullet::CastAtWalls(Vec3 origin, Vec3 direction, float length) const {
  const LayerMask walls = shootManager->reflectMask | shootManager->backMask;
  return Physics::CastRay(origin, direction, length, walls);
}

// The far wall hides the part of a side wall that lies behind it. A ball placed there would be
// inside the far wall, where no ray finds that any more.
void BaseBullet::MeetWall(float reach) {
  const std::optional<Hit> hit = CastAtWalls(Owner().Position(), moveDir, reach);
  if (!hit || !IsInLayerMask(LayerOf(*hit), shootManager->reflectMask)) return;
  isCollision = true;
  if (backToPlayer) return;
  BounceOff(*hit);
  PlayFeedback(GameFeedbackType::Ball_HitWall);
}

bool BaseBullet::MeetMonster(const Hit& hit) {
  ++monsterHitCount;
  PlayFeedback(GameFeedbackType::Ball_HitMonster,
               std::min(1 + pitchIncrement * monsterHitCount, maxPitchMultiplier));
  Strike(*hit.collider);
  if (backToPlayer) return false;
  BounceOff(hit);
  return true;
}

// A monster that the ball will pass through must not hide the far wall behind it.
void BaseBullet::LookPastMonsters(float reach) {
  const auto hit = Physics::CastRay(Owner().Position(), moveDir, reach, shootManager->backMask);
  if (hit) MeetFarWall(*hit);
}

void BaseBullet::MeetFarWall(const Hit& hit) {
  isCollision = true;
  if (backToPlayer) return;
  backToPlayer = true;
  Owner().SetPosition(JustOff(hit));
  // Straight back, should a designer have cleared the shooting point during the flight.
  const Ref<Object>& home = shootManager->shootPos;
  moveDir = home ? Normalized(home->Position() - Owner().Position()) : -kForward;
}

void BaseBullet::BounceOff(const Hit& hit) {
  Owner().SetPosition(JustOff(hit));
  moveDir = glm::reflect(moveDir, hit.normal);
}

// A rebound off a monster moves the ball on before its step, to where no ray has looked. Were that
// step to end inside a wall, the ball would not have turned there, and would fly straight through.
// Stopping it dead would wedge it beside the monster, so it slides.
Vec3 BaseBullet::SlideAlongWalls(Vec3 position, Vec3 step) const {
  for (int met = 0; met < kWallsInACorner; ++met) {
    const std::optional<Hit> wall = CastAtWalls(position, step, glm::length(step) + kClearance);
    if (!wall) break;
    const Vec3 rest = position + step - wall->point;
    position = JustOff(*wall);
    step = rest - glm::dot(rest, wall->normal) * wall->normal;
  }
  return position + step;
}

void BaseBullet::OnTriggerContact(Collider& other) {
  if (!Penetrates() || other.Owner().Tag() != "Monster") return;
  PlayFeedback(GameFeedbackType::Ball_Penetrate);
  Strike(other);
}

void BaseBullet::Strike(const Collider& collider) {
  if (const Ref<Monster> monster = collider.Owner().GetInParents<Monster>()) {
    CollisionEvent(*monster);
  }
}

void BaseBullet::EndFlight() {
  if (isSplitBullet) {
    Discard();
    return;
  }
  shootManager->AddBullet(this);
  Owner().SetActive(false);
}

}  // namespace Quarrow
