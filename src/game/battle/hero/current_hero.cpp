#include "game/battle/hero/current_hero.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {
namespace {

struct HeroCache final : Service {
  Asset<const HeroInfoExcelData> table =
      Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath);
  std::int64_t replacements = 0;
  std::int64_t revision = -1;
  int index = 0;
  int level = 0;
};

// The newest version of the table: a designer's edit may have put another in place.
HeroCache& Current() {
  HeroCache& cache = World::Current().Get<HeroCache>();
  if (Resources::Follow(cache.table, cache.replacements)) cache.revision = -1;
  return cache;
}

const std::vector<HeroInfo>& Rows() { return Current().table->HeroInfoList; }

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

int CheckedHeroIndex() {
  return NearestUpTo(Count(Rows()) - 1, GameData::CurHeroIndex(), "hero index");
}

int CheckedHeroLevel(int heroIndex) {
  const HeroInfo& row = HeroRow(heroIndex);
  const int levels = std::min({Count(row.HpArray), Count(row.ATKArray), Count(row.ArmorArray)});
  return NearestUpTo(levels - 1, GameData::GetHeroLevel(heroIndex), "level of " + row.Name);
}

const HeroInfo& HeroRow(int heroIndex) { return At(Rows(), heroIndex); }
int HeroCount() { return Count(Rows()); }

int CurrentHero() { return Remembered().index; }
int CurrentHeroLevel() { return Remembered().level; }

}  // namespace Quarrow
