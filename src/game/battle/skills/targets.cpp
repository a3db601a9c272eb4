/*
 * Finds the monsters that a skill reaches by running a physics query, tracing each collider found
 * up to the monster that owns it, and dropping monsters that are not in play.
 */
#include "game/battle/skills/targets.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace Quarrow {
namespace {

void AddMonsterOf(const Collider& collider, Targets& targets) {
  const Ref<Monster> monster = collider.Owner().GetInParents<Monster>();
  if (IsInPlay(monster)) targets.push_back(monster);
}

Targets OthersAmong(const std::vector<Hit>& hits, Ref<Monster> origin) {
  Targets targets;
  for (const Hit& hit : hits) AddMonsterOf(*hit.collider, targets);
  // The searches start at the monster's own position, so its colliders may be among the hits. This
  // removes its entry for each of them.
  std::erase(targets, origin);
  return targets;
}

}  // namespace

Targets MonstersWithin(Vec3 centre, float radius, LayerMask mask) {
  Targets targets;
  for (const Ref<Collider> collider : Physics::OverlapSphere(centre, radius, mask)) {
    AddMonsterOf(*collider, targets);
  }
  return targets;
}

Targets MonstersAround(Monster& origin, float radius, LayerMask mask) {
  return OthersAmong(Physics::SweepSphere(origin.Owner().Position(), radius, kUp, 0, mask), origin);
}

Targets MonstersInLine(Monster& origin, Vec3 direction, float length, LayerMask mask) {
  return OthersAmong(Physics::CastRayAll(origin.Owner().Position(), direction, length, mask),
                     origin);
}

}  // namespace Quarrow
