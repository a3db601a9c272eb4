// The stored hero and its level as places in the hero table. The player's files can hold anything,
// so whatever indexes that table, in a battle or on a screen, takes its numbers from here.
#pragma once

namespace Quarrow {

struct HeroInfo;

// A stored number that lies outside the table is logged as an error, and the nearest one inside it
// is answered. The store is left as it is.
int CheckedHeroIndex();               // Of the current hero.
int CheckedHeroLevel(int heroIndex);  // Within that row's health, attack and armour arrays.

const HeroInfo& HeroRow(int heroIndex);

// For the battle's many questions: read again only when the store has changed.
int CurrentHero();       // Within the table.
int CurrentHeroLevel();  // Never below 0, but it may lie beyond the table.

}  // namespace Quarrow
