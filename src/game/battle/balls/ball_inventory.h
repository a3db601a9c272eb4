// The balls that the player owns in one battle, and the queue that they wait in between shots.
#pragma once

#include <bitset>
#include <vector>

#include "game/battle/balls/base_bullet.h"

namespace Quarrow {

class BallInventory {
 public:
  using Balls = std::vector<Ref<BaseBullet>>;

  Balls& CurrentBullets() { return mCurrentBullets; }      // Waiting, hidden, in firing order.
  const Balls& AllBullets() const { return mAllBullets; }  // Waiting or flying, oldest first.
  void SetAllBullets(Balls balls);
  Balls& CanMixBullets() { return mCanMixBullets; }
  void OfferForMixing(Ref<BaseBullet> bullet);  // Enters it there, if it is mixable and missing.

  // Makes a new owned ball and queues it. Nothing for an empty list.
  void GetBullet(const std::vector<BulletType>& bulletTypes, int level);

  // A ball that nobody owns, active at once.
  Ref<BaseBullet> CreateBullet(const std::vector<BulletType>& bulletTypes);
  Ref<BaseBullet> CreateUIBullet(const std::vector<BulletType>& bulletTypes) {
    return CreateBullet(bulletTypes);
  }

  void AddBullet(Ref<BaseBullet> bullet);  // Queues a ball that has come back.
  void RemoveBullet(Ref<BaseBullet> bullet);
  void RemoveBullet(BulletType bulletType);  // The first of that type alone at its top level.

  // Applies a pick: a level for a ball of that type, or else a new ball. An evolved ball takes the
  // place of the one that it evolved from.
  void OnChooseBullet(BulletType bulletType);

  int GetBulletLevel(BulletType bulletType) const;  // Of the newest such ball; 0 for none.
  // The owned balls that carry an element, and the families among them: 0 to 4.
  int GerElementBulletCount() const { return mElementBalls; }
  int GetElementSkillTypeCount() const { return static_cast<int>(mElementFamilies.count()); }
  int GetNonNormalBulletCount() const;
  int GetAvailableForMixBulletCount();
  void CleanupCanMixBullets();

  Ref<BaseBullet> baseBulletPrefab;
  Ref<Object> bulletParent;

 protected:
  void GivePlainBalls(int count);

 private:
  void PlayerSkillCheck(const std::vector<BulletType>& bulletTypes);
  void CountElements();
  void CountIn(const BaseBullet& ball);  // Adds a new ball to the counts.

  Balls mCurrentBullets, mAllBullets, mCanMixBullets;

  // Every hit asks for these, so they are counted when the balls change.
  int mElementBalls = 0;
  std::bitset<kBulletTypeCount> mElementFamilies;  // By base element.
};

}  // namespace Quarrow
