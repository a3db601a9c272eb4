#include "support/game/tactics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"

namespace Quarrow {
namespace {

using enum BulletType;

constexpr float kQuickestReaction = 0.25f;
constexpr float kSlowestReaction = 0.5f;
constexpr float kTremor = 0.035f;  // The most that a shot strays, for each unit that it flies.

// While the nearest monster is further off than this, some shots are played off a side wall, to get
// in among the crowd.
constexpr float kSafeDistance = 9;
constexpr int kBankShotPercent = 30;
constexpr float kWallX = 4.5f;
constexpr float kFingerReach = 4;  // How far to the side the finger goes.

// How much an offer appeals. Each also gains up to kFancy by chance.
constexpr float kEvolvedAppeal = 10;
constexpr float kRescueAppeal = 8;
constexpr float kFavouriteAppeal = 5;
constexpr float kMixAppeal = 1.5f;
constexpr float kOwnedAppeal = 1;
constexpr float kRecommendedAppeal = 1;
constexpr float kFancy = 3;

ShootManager& Shooter() { return *ShootManager::Instance(); }

// The place of the largest.
int Best(const std::vector<float>& scores) {
  return static_cast<int>(std::ranges::max_element(scores) - scores.begin());
}

// The owned base element that is nearest to evolving, while there are picks enough left for that
// and no ball has evolved yet.
std::optional<BulletType> Favourite() {
  const LevelMgr& level = *LevelMgr::Instance();
  int fewestPicks = level.MaxWaveAmount() - level.CurWaveIndex();
  std::optional<BulletType> favourite;
  for (const Ref<BaseBullet> ball : Shooter().AllBullets()) {
    const BulletType type = At(ball->currentBulletType, 0);
    if (IsEvolved(type)) return std::nullopt;
    const int picks = ball->maxLevel - ball->Level() + 1;  // A top level lies from 1 to 20.
    if (!ball->IsSingle() || !IsBaseElement(type) || picks >= fewestPicks) continue;
    fewestPicks = picks;
    favourite = type;
  }
  return favourite;
}

// These land many hits, and so make the most of a second type.
bool IsCarrier(BulletType type) {
  return type == Mini || type == Penetrate || type == Split || type == Speed;
}

// A mix costs a pick and a ball, and cannot be levelled. It pays when a carrier meets a ball that
// is none.
float AppealOfMixing() {
  bool carrier = false, cargo = false;
  for (const Ref<BaseBullet> ball : Shooter().CanMixBullets()) {
    const BulletType type = At(ball->currentBulletType, 0);
    if (type != Favourite()) (IsCarrier(type) ? carrier : cargo) = true;
  }
  return carrier && cargo ? kMixAppeal : -kFancy;
}

float Appeal(BulletType offer) {
  if (offer == Normal) return AppealOfMixing();
  if (IsEvolved(offer)) return kEvolvedAppeal;
  const Hero& hero = *LevelMgr::Instance()->hero;
  if (offer == Heal && hero.CurHP() < hero.MaxHP() / 2) return kRescueAppeal;
  if (offer == Favourite()) return kFavouriteAppeal;
  return (Shooter().GetBulletLevel(offer) > 0 ? kOwnedAppeal : 0) +
         (ShootManager::ShowRecommendObj(offer) ? kRecommendedAppeal : 0);
}

std::optional<Vec3> NearestMonster() {
  std::optional<Vec3> nearest;
  for (const Ref<Monster> monster : MonsterMgr::Instance()->AllMonsters()) {
    const Vec3 position = monster->Owner().Position();
    if (!nearest || position.z < nearest->z) nearest = position;
  }
  return nearest;
}

}  // namespace

float Tactics::ReactionTime() { return mWhim.Range(kQuickestReaction, kSlowestReaction); }

std::optional<Vec3> Tactics::AimPoint() {
  const std::optional<Vec3> target = NearestMonster();
  if (!target) return std::nullopt;

  const Vec3 from = Shooter().shootPos->Position();
  Vec3 way(target->x - from.x, 0, target->z - from.z);
  if (way.z > kSafeDistance && mWhim.Chance(kBankShotPercent)) {
    way.x = std::copysign(2 * kWallX, way.x) - way.x;  // Its mirror image in the nearer wall.
  }
  way.x += glm::length(way) * mWhim.Range(-kTremor, kTremor);
  return from + way * (kFingerReach / std::max(std::abs(way.x), kFingerReach));
}

bool Tactics::WantsReroll(std::span<const BulletType> offers) {
  const std::optional<BulletType> favourite = Favourite();
  if (!favourite || Shooter().GetBulletLevel(*favourite) < 2) return false;
  return std::ranges::none_of(offers,
                              [&](BulletType offer) { return BaseFormOf(offer) == favourite; });
}

int Tactics::PickOffer(std::span<const BulletType> offers) {
  std::vector<float> scores;
  for (const BulletType offer : offers) scores.push_back(Appeal(offer) + mWhim.Range(0.f, kFancy));
  return Best(scores);
}

std::pair<int, int> Tactics::PickMix(std::span<const BulletType> sources) {
  std::vector<float> asCarrier, asCargo;
  for (const BulletType type : sources) {
    const float willingness = mWhim.Roll() - (type == Favourite() ? kFavouriteAppeal : 0);
    asCarrier.push_back(willingness + IsCarrier(type));
    asCargo.push_back(willingness + !IsCarrier(type));
  }
  const int carrier = Best(asCarrier);
  At(asCargo, carrier) = std::numeric_limits<float>::lowest();
  return {carrier, Best(asCargo)};
}

}  // namespace Quarrow
