// How skills find the monsters that they reach. A monster is listed once for each of its colliders.
#pragma once

#include <vector>

#include "game/battle/monsters/monster.h"

namespace Quarrow {

using Targets = std::vector<Ref<Monster>>;

// False for a monster that has died or is gone.
inline bool IsInPlay(Ref<Monster> monster) { return monster && monster->Owner().IsActive(); }

Targets MonstersWithin(Vec3 centre, float radius, LayerMask mask);

// These leave out `origin` itself.
Targets MonstersAround(Monster& origin, float radius, LayerMask mask = Monster::Mask());
Targets MonstersInLine(Monster& origin, Vec3 direction, float length, LayerMask mask);

}  // namespace Quarrow
