#include "game/battle/hero/current_hero.h"

#include <algorithm>

#include "engine/scene/followed_asset.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {
namespace {

// A table file with a mistake in it reads as a table without rows, so that the menus go on. Its
// error, with the file and line, is the hero screen's table manager's to say, as the menus load,
// and the start's, which sets no level up from it.
Asset<const HeroInfoExcelData> LoadHeroTable() {
  try {
    return Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath);
  } catch (const ContentError&) {
    return {};
  }
}

struct HeroCache final : Service {
  FollowedAsset<const HeroInfoExcelData> newest = LoadHeroTable();
  Asset<const HeroInfoExcelData> battle;  // While a battle runs: the version it started with.
  std::int64_t revision = -1;
  int index = 0;
  int level = 0;
};

// The remembered index and level are read again when the store, or the table that they index,
// has changed.
HeroCache& Current() {
  HeroCache& cache = World::Current().Get<HeroCache>();
  if (cache.newest.Follow() && !cache.battle) cache.revision = -1;
  return cache;
}

const std::vector<HeroInfo>& Rows() {
  static const std::vector<HeroInfo> kNone;
  const HeroCache& cache = Current();
  const Asset<const HeroInfoExcelData>& table = cache.battle ? cache.battle : cache.newest.Newest();
  return table ? table->HeroInfoList : kNone;
}

const HeroCache& Remembered() {
  World& world = World::Current();
  HeroCache& cache = Current();
  if (cache.revision != world.Prefs().Revision()) {
    cache.index = CheckedHeroIndex();
    cache.level = std::max(GameData::GetHeroLevel(cache.index), 0);
    cache.revision = world.Prefs().Revision();
  }
  return cache;
}

}  // namespace

// A table emptied by a designer has no place to move a stored number to, and the store is not at
// fault: the number is left unsaid, and whatever reads the table says what it lacks.
int CheckedHeroIndex() {
  const int heroes = Count(Rows());
  return heroes == 0 ? 0 : NearestUpTo(heroes - 1, GameData::CurHeroIndex(), "hero index");
}

int CheckedHeroLevel(int heroIndex) {
  const HeroInfo& row = HeroRow(heroIndex);
  const int levels = HeroLevelCount(heroIndex);
  if (levels == 0) return 0;
  return NearestUpTo(levels - 1, GameData::GetHeroLevel(heroIndex), "level of " + row.Name);
}

int HeroLevelCount(int heroIndex) {
  const HeroInfo& row = HeroRow(heroIndex);
  return std::min({Count(row.HpArray), Count(row.ATKArray), Count(row.ArmorArray)});
}

const HeroInfo& HeroRow(int heroIndex) { return At(Rows(), heroIndex); }
int HeroCount() { return Count(Rows()); }

int CurrentHero() { return Remembered().index; }
int CurrentHeroLevel() { return Remembered().level; }

void KeepHeroTableForBattle() {
  HeroCache& cache = Current();
  cache.battle = cache.newest.Newest();
  cache.revision = -1;
}

void LetGoOfHeroTable() {
  HeroCache& cache = Current();
  cache.battle = {};
  cache.revision = -1;
}

}  // namespace Quarrow
