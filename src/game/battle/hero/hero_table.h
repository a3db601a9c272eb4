// The stored hero and its level as places in the hero table. The player's files can hold anything,
// so whatever indexes the table, in a battle or on a screen, takes its numbers from here: one that
// lies outside is logged as an error, and the nearest one inside is used.
#pragma once

#include "game/services/tables.h"

namespace Quarrow {

const std::vector<HeroInfo>& HeroTable();

int CheckedHeroIndex();               // Of the current hero.
int CheckedHeroLevel(int heroIndex);  // Within that row's health, attack and armour arrays.

}  // namespace Quarrow
