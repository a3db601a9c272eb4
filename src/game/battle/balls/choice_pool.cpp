// What the shooter offers between waves.

#include <algorithm>
#include <array>

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero_rules.h"

namespace Quarrow {
namespace {

using enum BulletType;

constexpr int kOffers = 3;
constexpr int kBallsInAMix = 2;
constexpr int kWavesBeforeMixing = 5;

// By hero index.
const std::array<std::vector<BulletType>, 5> kRecommended{{
    {Fire, FireMax, Ice, IceMax, Electric, ElectricMax, Poison, PoisonMax},
    {Penetrate, BulletType::Split, Speed, Mini},
    {Crit, Penetrate, Speed, Laser},
    {Poison, PoisonMax, Heal, BulletType::Split},
    {Electric, ElectricMax, Speed, Laser},
}};

}  // namespace

// Starts with one entry for each type that is neither plain nor evolved, then adjusts the pool to
// the single-type balls the player owns. Mixed balls change nothing here.
std::vector<BulletType> ShootManager::GetChoosePool() {
  std::vector<BulletType> pool;
  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    if (type != Normal && !IsEvolved(type)) pool.push_back(type);
  }

  for (const Ref<BaseBullet> ball : AllBullets()) {
    if (!ball->IsSingle()) continue;
    const BulletType type = ball->currentBulletType[0];
    if (ball->IsMaxLevel()) {
      if (const auto found = std::ranges::find(pool, type); found != pool.end()) pool.erase(found);
      // A maxed base element gives way to its evolved form. Two maxed Fire balls add FireMax
      // twice, and the second entry doubles its chance in GetShowChoose.
      if (IsBaseElement(type)) pool.push_back(EvolvedFormOf(type));
    } else if (IsEvolved(type)) {
      pool.push_back(type);
    }
  }

  if (GetAvailableForMixBulletCount() >= kBallsInAMix &&
      LevelMgr::Instance()->CurWaveIndex() >= kWavesBeforeMixing) {
    pool.push_back(Normal);
  }
  return pool;
}

std::vector<BulletType> ShootManager::GetShowChoose() {
  const std::vector<BulletType> pool = GetChoosePool();
  std::vector<BulletType> offers;
  const auto isOffered = [&](BulletType type) { return Holds(offers, type); };
  // Ends at three offers or when each type in the pool is already offered, so a pool of Fire,
  // Fire, Ice gives two. An empty pool passes all_of at once, which keeps Pick from drawing on
  // nothing.
  while (Count(offers) < kOffers && !std::ranges::all_of(pool, isOffered)) {
    AddOnce(offers, Random().Pick(pool));
  }
  return offers;
}

bool ShootManager::ShowRecommendObj(BulletType type) {
  const int hero = CurrentHero();
  // A hero index outside the table recommends nothing.
  return HasIndex(kRecommended, hero) && Holds(At(kRecommended, hero), type);
}

Asset<Sprite> ShootManager::GetElementIcon(BulletType bulletType) {
  // The enumerator's name is the sprite's file name, so renaming one means renaming the other.
  return Resources::Load<Sprite>("ElementIcon/" + EnumName(bulletType));
}

}  // namespace Quarrow
