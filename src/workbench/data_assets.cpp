#include "workbench/data_assets.h"

#include "engine/scene/resources.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "game/sound/feedback_presets.h"

namespace Quarrow::Workbench {
namespace {

template <class T>
DataAssetKind KindOf(std::string pathPrefix = T::kPath) {
  return {DescriptionOf<T>(), ResourceTypeOf<T>(), std::move(pathPrefix)};
}

}  // namespace

std::vector<std::string> DataAssetKind::Paths() const {
  const std::string folder = pathPrefix.substr(0, pathPrefix.rfind('/'));
  std::vector<std::string> paths = Resources::List(folder, ".yaml");
  std::erase_if(paths, [this](const std::string& path) { return !path.starts_with(pathPrefix); });
  return paths;
}

const std::vector<DataAssetKind>& DataAssetKinds() {
  static const std::vector<DataAssetKind> kKinds{
      KindOf<HeroInfoExcelData>(),
      KindOf<TalentTreeExcelData>(),
      KindOf<SkillBallExcelData>(),
      KindOf<MonsterInfoExcelData>(),
      KindOf<MonsterCreateExcelData>("Excels/MonsterCreateData"),
      KindOf<FeedbackPresets>("Sounds/Setup/FeedbackPresets")};
  return kKinds;
}

}  // namespace Quarrow::Workbench
