#include "game/battle/hero/current_hero.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/game_data.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {
namespace {

struct HeroCache final : Service {
  Asset<HeroInfoExcelData> table = Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath);
  std::int64_t revision = -1;
  int index = 0;
  int level = 0;
};

const std::vector<HeroInfo>& Rows() {
  return World::Current().Get<HeroCache>().table->HeroInfoList;
}

int NearestIndex(int index, int count) { return std::max(std::min(index, count - 1), 0); }

int Checked(std::string_view what, int stored, int count) {
  const int nearest = NearestIndex(stored, count);
  if (nearest != stored) {
    Log::Error("The stored {0}, {1}, is outside the hero table; {2} is used", what, stored,
               nearest);
  }
  return nearest;
}

const HeroCache& Remembered() {
  World& world = World::Current();
  HeroCache& cache = world.Get<HeroCache>();
  if (cache.revision != world.Prefs().Revision()) {
    cache.index = NearestIndex(GameData::CurHeroIndex(), Count(Rows()));
    cache.level = std::max(GameData::GetHeroLevel(cache.index), 0);
    cache.revision = world.Prefs().Revision();
  }
  return cache;
}

}  // namespace

int CheckedHeroIndex() { return Checked("hero index", GameData::CurHeroIndex(), Count(Rows())); }

int CheckedHeroLevel(int heroIndex) {
  const HeroInfo& row = HeroRow(heroIndex);
  const int levels = std::min({Count(row.HpArray), Count(row.ATKArray), Count(row.ArmorArray)});
  return Checked("level of " + row.Name, GameData::GetHeroLevel(heroIndex), levels);
}

const HeroInfo& HeroRow(int heroIndex) { return At(Rows(), heroIndex); }

int CurrentHero() { return Remembered().index; }
int CurrentHeroLevel() { return Remembered().level; }

}  // namespace Quarrow
