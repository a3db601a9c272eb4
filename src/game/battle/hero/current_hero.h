// The stored hero and its level as places in the hero table. The player's files can hold anything,
// so whatever indexes that table, in a battle or on a screen, takes its numbers from here.
#pragma once

namespace Quarrow {

struct HeroInfo;

// A stored level is read in one of two ways, each for its own purpose:
// - A table is indexed at the nearest level that it has. CheckedHeroLevel answers that, and logs
//   an error when the stored level lies outside the row: stats and screens use it.
// - A rule holds from its level on, so it reads the stored level itself, never below 0 but also
//   beyond the table (CurrentHeroLevel): a stored 15 unlocks the rules of 15 while the stats stay
//   at the table's last level. Every rule reads it this way, those settled at set-up too.
// The hero index has only the first reading. The store is left as it is.
int CheckedHeroIndex();               // Of the current hero.
int CheckedHeroLevel(int heroIndex);  // Within that row's health, attack and armour arrays.
int HeroLevelCount(int heroIndex);    // The levels that those arrays hold, all three.

const HeroInfo& HeroRow(int heroIndex);
int HeroCount();  // Rows in the table: with none, no hero can be set up.

// For the battle's many questions: read again only when the store has changed.
int CurrentHero();       // Within the table.
int CurrentHeroLevel();  // As the rules read it.

// The table that all of the above read. A designer's edit may put a new version in place while the
// game runs: the menus read it at once, but a running battle keeps the version that its hero was
// set up from, so that the hero's number and rules cannot change under it. The hero keeps it from
// its set-up until it goes, with the scene that ends the battle.
void KeepHeroTableForBattle();
void LetGoOfHeroTable();

}  // namespace Quarrow
