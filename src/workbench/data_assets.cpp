/*
 * Keeps the table of data asset kinds and matches resource paths to it. Each entry joins a type's
 * description and resource type with a path prefix and a note for designers. Paths goes from a
 * kind to its files and DataAssetKindOf from a file to its kind, both by the same prefix test.
 */
#include "workbench/data_assets.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "game/sound/feedback_presets.h"

namespace Quarrow::Workbench {
namespace {

// `inPlay` is kept as a view, so it must be text that outlives the table, such as a literal.
template <class T>
DataAssetKind KindOf(std::string_view inPlay, std::string pathPrefix = T::kPath) {
  return {DescriptionOf<T>(), ResourceTypeOf<T>(), std::move(pathPrefix), inPlay};
}

// A battle keeps what it set up when it started; the menus follow the edit at once.
constexpr char kFromNextBattle[] =
    "试玩时修改：进行中的战斗保持开战时的数据，下一场战斗起生效；"
    "菜单里的英雄和天赋界面立即使用新表。";
constexpr char kHeroesFromNextBattle[] =
    "试玩时修改：进行中的战斗保持开战时的英雄表，英雄的编号、属性和等级规则都不变，"
    "下一场战斗起生效；菜单里的英雄界面立即使用新表。英雄的编号就是行的位置，"
    "删除一行会让其后的英雄改变编号。";

}  // namespace

std::vector<std::string> DataAssetKind::Paths() const {
  // For "Excels/MonsterCreateData" this lists "Excels", and the filter below then drops that
  // folder's other tables.
  const std::string folder = pathPrefix.substr(0, pathPrefix.rfind('/'));
  std::vector<std::string> paths = Resources::List(folder, ".yaml");
  std::erase_if(paths, [this](const std::string& path) { return !path.starts_with(pathPrefix); });
  return paths;
}

const std::vector<DataAssetKind>& DataAssetKinds() {
  // Built once and never changed, so pointers to its entries, such as DataAssetKindOf gives out,
  // stay good.
  static const std::vector<DataAssetKind> kKinds{
      KindOf<HeroInfoExcelData>(kHeroesFromNextBattle),
      KindOf<TalentTreeExcelData>(kFromNextBattle),
      KindOf<SkillBallExcelData>(
          "试玩时修改：立即生效，每个球只读一版表。球的攻击、名称、等级上限，"
          "以及它命中时的伤害和技能数值，都来自它持有的那一版；它在下次发射或升级时"
          "整版换成新表，修改之后造出的球直接用新表。新表缺少它某个类型的行时，"
          "它保留原来的整版；分裂出的球与原球读同一版。选球卡片，以及命中在怪物身上"
          "引起的灼烧、减速、冰冻和中毒，立即读新表。"),
      KindOf<MonsterInfoExcelData>(
          "试玩时修改：进行中的战斗保持开战时的怪物模板，下一场战斗起生效。"),
      KindOf<MonsterCreateExcelData>(
          "试玩时修改：进行中的战斗按开战时的波次打完，下一场战斗起生效。",
          "Excels/MonsterCreateData"),
      KindOf<FeedbackPresets>("试玩时修改：从下一个反馈事件起生效。",
                              "Sounds/Setup/FeedbackPresets")};
  return kKinds;
}

const DataAssetKind* DataAssetKindOf(std::string_view path) {
  const auto& kinds = DataAssetKinds();
  // The first match wins: a kind whose prefix begins another's would have to stand after it in the
  // table.
  const auto found = std::ranges::find_if(
      kinds, [path](const DataAssetKind& kind) { return path.starts_with(kind.pathPrefix); });
  return found == kinds.end() ? nullptr : &*found;
}

}  // namespace Quarrow::Workbench
