#include "game/services/tables/hero_table.h"

#include "engine/graphics/sprite.h"

namespace Quarrow {

void HeroInfo::Describe(Schema<HeroInfo>& s) {
  s.Setting("Name", &HeroInfo::Name);
  s.Setting("HpArray", &HeroInfo::HpArray);
  s.Setting("ATKArray", &HeroInfo::ATKArray);
  s.Setting("ArmorArray", &HeroInfo::ArmorArray);
  s.Setting("UpgradeCostArray", &HeroInfo::UpgradeCostArray);
  s.Setting("LevelDescriptionArray", &HeroInfo::LevelDescriptionArray);
  s.Setting("IconArray", &HeroInfo::IconArray);
  s.Setting("SpecialSkillNameArray", &HeroInfo::SpecialSkillNameArray);
  s.Setting("SpecialSkillDescriptionArray", &HeroInfo::SpecialSkillDescriptionArray);
}

void HeroInfoExcelData::Describe(Schema<HeroInfoExcelData>& s) {
  s.Setting("HeroInfoList", &HeroInfoExcelData::HeroInfoList);
}

}  // namespace Quarrow
