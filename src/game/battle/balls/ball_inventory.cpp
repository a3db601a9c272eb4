/*
 * Keeps three lists of the same balls: those owned, those waiting and those that can be mixed.
 * GetBullet enters a new ball in the first two and offers it to the third, AddBullet puts a
 * returning one back in the queue, and RemoveBullet takes it out of all three before discarding
 * it. The element counts follow the owned list, so whatever changes that list must update them
 * too.
 */
#include "game/battle/balls/ball_inventory.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "game/battle/hero/hero2_skill_manager.h"
#include "game/battle/hero/hero_rules.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

using Balls = BallInventory::Balls;

template <class Test>
int CountWhere(const Balls& balls, const Test& test) {
  return static_cast<int>(
      std::ranges::count_if(balls, [&](Ref<BaseBullet> ball) { return test(*ball); }));
}

// The oldest ball of that type alone that is, or is not, at its top level.
Ref<BaseBullet> FindSingle(const Balls& balls, BulletType type, bool atTop) {
  for (const Ref<BaseBullet> ball : balls) {
    if (ball->IsSingle(type) && ball->IsMaxLevel() == atTop) return ball;
  }
  return {};
}

bool IsSpecial(const BaseBullet& ball) { return ball.IsSingle() && !ball.Has(BulletType::Normal); }

}  // namespace

Ref<BaseBullet> BallInventory::CreateBullet(const std::vector<BulletType>& bulletTypes) {
  const Ref<BaseBullet> ball = Instantiate(baseBulletPrefab, bulletParent);
  ball->currentBulletType = bulletTypes;
  ball->Init();
  return ball;
}

void BallInventory::GetBullet(const std::vector<BulletType>& bulletTypes, int level) {
  if (bulletTypes.empty() || !baseBulletPrefab) return;
  const Ref<BaseBullet> ball = CreateBullet(bulletTypes);
  ball->SetBulletLevel(level);
  mCurrentBullets.push_back(ball);
  mAllBullets.push_back(ball);
  CountIn(*ball);
  // CreateBullet leaves the ball active, but a waiting one must be hidden.
  ball->Owner().SetActive(false);
  OfferForMixing(ball);
  PlayerSkillCheck(bulletTypes);
}

// The balls granted here come through GetBullet and so through this check again. The rule must
// therefore not fire for a single Normal ball, or the calls would never end.
void BallInventory::PlayerSkillCheck(const std::vector<BulletType>& bulletTypes) {
  if (Hero2SkillManager::ShouldTriggerBarrageSuppression(bulletTypes)) {
    GivePlainBalls(HeroCount(kBarrageSuppression));
  }
}

void BallInventory::GivePlainBalls(int count) {
  for (int i = 0; i < count; ++i) GetBullet({BulletType::Normal}, 1);
}

void BallInventory::OfferForMixing(Ref<BaseBullet> bullet) {
  if (bullet->IsMixable()) AddOnce(mCanMixBullets, bullet);
}

void BallInventory::AddBullet(Ref<BaseBullet> bullet) {
  mCurrentBullets.push_back(bullet);
  PlayFeedback(GameFeedbackType::Ball_BackToPlayer);
}

void BallInventory::RemoveBullet(Ref<BaseBullet> bullet) {
  // An empty Ref gets this far when FindSingle found nothing. It matches only empty entries, and
  // the test below keeps it from being discarded.
  for (Balls* balls : {&mAllBullets, &mCurrentBullets, &mCanMixBullets}) std::erase(*balls, bullet);
  CountElements();
  if (bullet) bullet->Discard();
}

void BallInventory::RemoveBullet(BulletType bulletType) {
  RemoveBullet(FindSingle(mAllBullets, bulletType, /*atTop=*/true));
}

void BallInventory::OnChooseBullet(BulletType bulletType) {
  // Only a ball below its top level can take the pick. If all of that type are at the top, a new
  // one joins them at level 1.
  if (const Ref<BaseBullet> owned = FindSingle(mAllBullets, bulletType, /*atTop=*/false)) {
    owned->LevelUp();
    return;
  }
  GetBullet({bulletType}, 1);
  // Finds only a base ball at its top level; with none there, the evolved ball is simply added.
  if (IsEvolved(bulletType)) RemoveBullet(BaseFormOf(bulletType));
}

int BallInventory::GetBulletLevel(BulletType bulletType) const {
  int level = 0;
  for (const Ref<BaseBullet> ball : mAllBullets) {
    // No early exit, so the last match wins: levels 3 and then 1 give 1.
    if (ball->IsSingle(bulletType)) level = ball->Level();
  }
  return level;
}

void BallInventory::SetAllBullets(Balls balls) {
  mAllBullets = std::move(balls);
  CountElements();
}

void BallInventory::CountElements() {
  mElementBalls = 0;
  mElementFamilies.reset();
  for (const Ref<BaseBullet> ball : mAllBullets) CountIn(*ball);
}

void BallInventory::CountIn(const BaseBullet& ball) {
  mElementBalls += ball.HasElement();
  for (const BulletType type : ball.currentBulletType) {
    // Types with the same base form share a bit, so two balls of one family raise the ball count
    // by two but the family count by one.
    if (IsElemental(type)) mElementFamilies.set(static_cast<int>(BaseFormOf(type)));
  }
}

int BallInventory::GetNonNormalBulletCount() const { return CountWhere(mAllBullets, IsSpecial); }

int BallInventory::GetAvailableForMixBulletCount() {
  // CountWhere dereferences every entry, so the empty ones have to go first.
  CleanupCanMixBullets();
  return CountWhere(mCanMixBullets, IsSpecial);
}

void BallInventory::CleanupCanMixBullets() { std::erase(mCanMixBullets, Ref<BaseBullet>()); }

}  // namespace Quarrow
