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
DataAssetKind KindOf(std::string_view inPlay, std::string pathPrefix = T::kPath) {
  return {DescriptionOf<T>(), ResourceTypeOf<T>(), std::move(pathPrefix), inPlay};
}

// A battle keeps what it set up when it started; what it looks up as it plays follows the edit.
constexpr char kFromNextBattle[] =
    "试玩时修改：进行中的战斗保持开战时的数据，下一场战斗起生效；"
    "菜单里的英雄和天赋界面立即使用新表。";

}  // namespace

std::vector<std::string> DataAssetKind::Paths() const {
  const std::string folder = pathPrefix.substr(0, pathPrefix.rfind('/'));
  std::vector<std::string> paths = Resources::List(folder, ".yaml");
  std::erase_if(paths, [this](const std::string& path) { return !path.starts_with(pathPrefix); });
  return paths;
}

const std::vector<DataAssetKind>& DataAssetKinds() {
  static const std::vector<DataAssetKind> kKinds{
      KindOf<HeroInfoExcelData>(kFromNextBattle),
      KindOf<TalentTreeExcelData>(kFromNextBattle),
      KindOf<SkillBallExcelData>(
          "试玩时修改：立即生效。每个球在下次发射或升级时读取自己类型的新行；"
          "新表里没有它的类型时，它保留原来的行。"),
      KindOf<MonsterInfoExcelData>(
          "试玩时修改：进行中的战斗保持开战时的怪物模板，下一场战斗起生效。"),
      KindOf<MonsterCreateExcelData>(
          "试玩时修改：进行中的战斗按开战时的波次打完，下一场战斗起生效。",
          "Excels/MonsterCreateData"),
      KindOf<FeedbackPresets>("试玩时修改：从下一个反馈事件起生效。",
                              "Sounds/Setup/FeedbackPresets")};
  return kKinds;
}

}  // namespace Quarrow::Workbench
