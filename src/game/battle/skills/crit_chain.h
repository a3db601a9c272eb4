// The marksman's critical chain: lightning from a struck monster to a few of its neighbours.
#pragma once

#include "game/battle/monsters/attack_ability.h"

namespace Quarrow {

class BaseBullet;
class Monster;

// Rolls the hit's critical chance anew, and starts a chain unless any ball started one just before.
// The strikes land a moment later, and only if `ball` is still in flight then.
void ProcessCritChainMaster(BaseBullet& ball, Monster& monster, const AttackAbility& aab);

}  // namespace Quarrow
