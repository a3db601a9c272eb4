/*
 * Drives the shooting from a step that runs each frame. StartBulletInit hands out the plain balls;
 * from then on OnUpdate counts down, reads the pointer, turns the hero, redraws the aim line and
 * passes the same direction to Fire, so that a ball leaves along the line just drawn. Fire takes
 * the front ball of the queue and starts a routine for a Mini ball's burst. mCanControl gates the
 * whole step: while it is off, aim and countdown both stand still.
 */
#include "game/battle/balls/shoot_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/navigation/ui_manager.h"
#include "game/navigation/ui_panel.h"
#include "game/services/event_center.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

// A Mini ball's burst.
constexpr int kClonesBeyondLevel = 2;
constexpr float kCloneInterval = 0.03f;
constexpr float kCloneScatter = 0.7f;

// Far beyond anything the camera shows; a longer line would only pile up dots out of sight.
constexpr float kLongestAimLine = 200;
constexpr int kMostAimSegments = 50;

// Every ball is an object of its own, for the whole battle.
constexpr int kMostStartingBalls = 100;

}  // namespace

void ShootManager::Describe(Schema<ShootManager>& s) {
  s.Include<Singleton_Mono>();
  s.Header("发射");
  s.Setting("baseBulletPrefab", &ShootManager::baseBulletPrefab);
  s.Setting("shootPos", &ShootManager::shootPos)
      .Tooltip("球出发和返回的位置；它的前方轴是最初的瞄准方向");
  s.Setting("shootDelay", &ShootManager::shootDelay).Tooltip("两次发射之间的秒数");
  s.Setting("startBulletNums", &ShootManager::startBulletNums)
      .Tooltip("开战时给的普通球数")
      .Limits(1, kMostStartingBalls);
  s.Header("瞄准线");
  s.Setting("length", &ShootManager::length).Tooltip("所有线段的总长").Limits(0, kLongestAimLine);
  s.Setting("maxReflections", &ShootManager::maxReflections)
      .Tooltip("瞄准线最多的线段数")
      .Limits(0, kMostAimSegments);
  s.Header("层");
  s.Setting("reflectMask", &ShootManager::reflectMask).Tooltip("两侧的墙");
  s.Setting("monsterMask", &ShootManager::monsterMask);
  s.Setting("playerMask", &ShootManager::playerMask);
  s.Setting("backMask", &ShootManager::backMask).Tooltip("远端的墙");
  s.Header("技能模板");
  s.Setting("lightingRenderer", &ShootManager::lightingRenderer).Required();
  s.Setting("laserRenderer", &ShootManager::laserRenderer);
}

void ShootManager::OnCreate() {
  Singleton_Mono::OnCreate();
  lineRenderer = Owner().Get<LineRenderer>();
  lineRenderer->SetEnabled(false);
  mAim.mainCam = Camera::Main();
  // Moves the interval out of the setting and leaves the countdown at 0. With a setting of 1,
  // shootDelayData becomes 1 and the first queued ball is fired without a wait.
  shootDelayData = std::exchange(shootDelay, 0);
  bulletParent = Object::Create("BulletParent");
}

void ShootManager::OnFirstFrame() {
  EventCenter::AddListener(GameEventType::TriggerChooseCard,
                           CallBack<>(this, &ShootManager::ShowChoosePanel));
  mIsListening = true;
}

void ShootManager::OnDestroy() {
  // A shooter destroyed before its first frame has no listener to take away.
  if (!mIsListening) return;
  EventCenter::RemoveListener(GameEventType::TriggerChooseCard,
                              CallBack<>(this, &ShootManager::ShowChoosePanel));
}

void ShootManager::StartBulletInit() {
  if (!HasShootPos()) return;
  lineRenderer->SetEnabled(true);
  GivePlainBalls(startBulletNums);
}

void ShootManager::TakeBackStart() {
  // Owned or not: a ball whose making raised was never queued.
  for (const Ref<BaseBullet>& ball : std::vector(AllBullets())) RemoveBullet(ball);
  for (const Ref<BaseBullet>& ball : FindAll<BaseBullet>()) ball->Discard();
  // It goes on before the first ball is made, and its dots follow it.
  lineRenderer->SetEnabled(false);
}

// Without a shooting point, at the start or since a designer cleared it, the hero cannot shoot.
// Control goes off, so that it is said once, where the shooter would fail at every frame.
bool ShootManager::HasShootPos() {
  if (shootPos) return true;
  Log::Error("ShootManager.shootPos is not set, so the hero cannot shoot");
  mCanControl = false;
  return false;
}

// The event can arrive when the battle is paused or over, and is then ignored. Otherwise shooting
// stops until SetCanControl(true).
void ShootManager::ShowChoosePanel() {
  if (!GameMgr::IsGaming()) return;
  mCanControl = false;
  UIManager::Instance()->OpenView(UIPanel::ChoosePanel);
}

void ShootManager::OnUpdate() {
  if (!mCanControl || !GameMgr::IsGaming()) return;
  const Ref<Hero> hero = LevelMgr::Instance()->hero;
  if (!hero || !HasShootPos()) return;

  // The flag is never cleared, so the spare balls are given once in this shooter's life, not once
  // a wave.
  const bool isFirstStep = !std::exchange(isRefreshPlayerSkill, true);
  if (isFirstStep) RefreshPlayerSkill();
  // The countdown runs on below 0 while the queue is empty. A ball that is queued later is then
  // fired in the next step, with no further wait.
  shootDelay -= Time::Delta();

  // A release in the battle's first frame is the tap on Start, which must not hide the aim line.
  if (!isFirstStep || !Input::Current().PointerWentUp()) ReadPointer();

  const Vec3 direction = mAim.Direction(*shootPos);
  hero->Owner().SetRotation(LookRotation(direction));
  DrawReflectedLine(direction);
  if (shootDelay <= 0 && !CurrentBullets().empty()) Fire(direction);
}

void ShootManager::RefreshPlayerSkill() { GivePlainBalls(HeroCount(kSpareBall)); }

void ShootManager::ReadPointer() {
  const Input& input = Input::Current();

  // The finger may have lifted unseen, while the choice screen was open.
  const bool isReleased = input.PointerWentUp() || (mAim.canChangeLine && !input.PointerHeld());
  // A tap that goes down and up within one frame counts as a press here; the next frame finds the
  // pointer not held and ends it.
  if (!input.PointerWentDown() && !isReleased) return;
  mAim.canChangeLine = input.PointerWentDown();
  lineRenderer->SetEnabled(mAim.canChangeLine);
}

// Rebuilds the line from the shooting point at each step. The length is shared by all segments: of
// 20 units, a first hit at 8 leaves 12 for the rest. maxReflections counts segments, so 5 gives at
// most 6 points, and 0 leaves just the starting point. Monsters and the far wall turn the line as
// the side walls do.
void ShootManager::DrawReflectedLine(Vec3 direction) {
  Vec3 origin = shootPos->Position();
  float remaining = length;
  std::vector<Vec3>& points = lineRenderer->points;
  points.assign(1, origin);
  for (int cast = 0; cast < maxReflections; ++cast) {
    const std::optional<Hit> hit =
        Physics::CastRay(origin, direction, remaining, reflectMask | monsterMask | backMask);
    points.push_back(hit ? hit->point : origin + remaining * direction);
    if (!hit) break;
    remaining -= hit->distance;
    direction = glm::reflect(direction, hit->normal);
    origin = hit->point;
  }
}

void ShootManager::Fire(Vec3 direction) {
  // The handle is copied before the erase, which would otherwise shift the next ball into the slot
  // it refers to.
  const Ref<BaseBullet> next = CurrentBullets().front();
  CurrentBullets().erase(CurrentBullets().begin());
  // Set afresh rather than added to, so time below 0 is not saved up for a quick series of shots.
  shootDelay = GetCurrentShootDelay();

  BaseBullet& ball = *next;
  ball.Owner().SetPosition(shootPos->Position());
  ball.Owner().SetActive(true);
  ball.SetDir(direction);
  ball.RefreshAllState();

  // The shot does not depend on its feedback: without a manager it goes on silently. A mixed ball
  // plays that of its first type.
  if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance()) {
    feedback->PlayBallShootFeedback(At(ball.currentBulletType, 0));
  }
  if (ball.Has(BulletType::Mini)) StartRoutine(ShootMiniBullet(ball, direction));
  if (Hero2SkillManager::ShouldTriggerBaseBallPenetrate(ball.currentBulletType)) {
    ball.SetCanPenetrate(true);
  }
}

// The ball and the direction are taken by value, since the routine lives on after Fire has
// returned. The clones keep the direction of the original shot even if the player aims elsewhere
// meanwhile.
Routine ShootManager::ShootMiniBullet(Ref<BaseBullet> baseBullet, Vec3 direction) {
  // The number is fixed as the burst begins: level 1 gives 3 clones, 0.03 seconds apart, and a
  // level gained during the burst adds none.
  for (int left = baseBullet->Level() + kClonesBeyondLevel; left > 0; --left) {
    co_await Seconds(kCloneInterval);
    if (!baseBullet || !shootPos) break;  // A mix has used it up, or the point is gone.

    BaseBullet& clone = *CreateBullet(baseBullet->currentBulletType);
    clone.SetBulletLevel(baseBullet->Level());
    clone.isSplitBullet = true;
    const Vec3 scatter = kCloneScatter * Random().InUnitSphere();
    // Dropping y keeps the clones at the height of the shooting point, scattered by at most 0.7
    // units to the sides.
    clone.Owner().SetPosition(shootPos->Position() + Vec3(scatter.x, 0, scatter.z));
    clone.SetDir(direction);
    PlayFeedback(GameFeedbackType::BallShoot_Mini);
  }
}

// Fire asks for this at each shot, so a changed multiplier applies from the next shot on and
// leaves the running countdown alone.
float ShootManager::GetCurrentShootDelay() const {
  return shootDelayData * Hero2SkillManager::GetAttackIntervalMultiplier();
}

// A single Fire is not enough; Fire with Ice is.
bool ShootManager::IsElementBullet(const std::vector<BulletType>& bulletTypes) {
  return bulletTypes.size() > 1 && std::ranges::all_of(bulletTypes, IsBaseElement);
}

// There must be a hero when this is called. A ball's set-up already comes here through
// RefreshAttack, so no ball can be made before the level has its hero.
int ShootManager::GetPlayerAddAttack(int) { return LevelMgr::Instance()->hero->Ability.ATK; }

int ShootManager::GetBulletCount() {
  int count = 0;
  ForEachActive<BaseBullet>([&](const BaseBullet&) { ++count; });
  return count;
}

Ref<Object> ShootManager::BoomEff() { return Resources::LoadTemplate("Eff/BoomEff"); }
Ref<Object> ShootManager::HealEff() { return Resources::LoadTemplate("Eff/HealEff"); }

}  // namespace Quarrow
