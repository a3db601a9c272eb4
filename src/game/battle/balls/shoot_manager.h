// The shooter: while the player has control it aims, draws the aim line and fires the queued balls.
// Between waves it opens the choice screen and serves it. It also holds the settings that balls and
// skills share.
#pragma once

#include <vector>

#include "game/battle/balls/aim.h"
#include "game/battle/balls/ball_inventory.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class LightningLine;
class LineRenderer;
class Sprite;

class ShootManager final : public Singleton_Mono<ShootManager>, public BallInventory {
 public:
  static void Describe(Schema<ShootManager>& s);

  void StartBulletInit();  // At the start of a battle.
  void TakeBackStart();    // Of a start that failed: no ball and no aim line is left.

  bool CanControl() const { return mCanControl; }
  void SetCanControl(bool canControl) { mCanControl = canControl; }

  float GetCurrentShootDelay() const;  // Seconds between shots.

  // The choice between waves. Among offers, Normal stands for mixing two balls.
  void ShowChoosePanel();
  std::vector<BulletType> GetChoosePool();  // A type may stand in it more than once.
  std::vector<BulletType> GetShowChoose();  // Three distinct offers.
  static bool ShowRecommendObj(BulletType type);
  static Asset<Sprite> GetElementIcon(BulletType bulletType);

  // Whether these make a mixed ball of base elements only.
  static bool IsElementBullet(const std::vector<BulletType>& bulletTypes);
  static int GetPlayerAddAttack(int playIndex = 0);  // The hero's attack, whatever the index.
  static int GetBulletCount();                       // Balls in flight, clones included.

  static Ref<Object> BoomEff();
  static Ref<Object> HealEff();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<Object> shootPos;
  float length = 20;  // Of the aim line, over all its segments.
  int maxReflections = 5;
  LayerMask reflectMask, monsterMask, playerMask, backMask;
  float shootDelay = 1;  // The interval as set; from creation on, the countdown to the next shot.
  int startBulletNums = 3;
  Ref<LightningLine> lightingRenderer;
  Ref<LineRenderer> laserRenderer;

 private:
  bool HasShootPos();
  void RefreshPlayerSkill();
  void ReadPointer();
  void DrawReflectedLine(Vec3 direction);
  void Fire(Vec3 direction);
  Routine ShootMiniBullet(Ref<BaseBullet> baseBullet, Vec3 direction);

  Aim mAim;
  float shootDelayData = 0;
  Ref<LineRenderer> lineRenderer;
  bool mCanControl = true;
  bool mIsListening = false;
  bool isRefreshPlayerSkill = false;
};

}  // namespace Quarrow
