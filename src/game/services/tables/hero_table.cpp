#include "game/services/tables/hero_table.h"

#include "engine/graphics/sprite.h"
#include "game/services/tables/coins.h"

namespace Quarrow {

// A hero without health would be lost before the first monster, and one without attack could
// never win. Armour may be 0, since a hit loses a share of A / (A + 1000) to it.
void HeroInfo::Describe(Schema<HeroInfo>& s) {
  s.Setting("Name", &HeroInfo::Name);
  s.Setting("HpArray", &HeroInfo::HpArray).Limits(1, kMostHealth);
  s.Setting("ATKArray", &HeroInfo::ATKArray).Limits(1, kMostAttack);
  s.Setting("ArmorArray", &HeroInfo::ArmorArray).Limits(0, kMostArmour);
  s.Setting("UpgradeCostArray", &HeroInfo::UpgradeCostArray).Limits(0, kMostCoins);
  s.Setting("LevelDescriptionArray", &HeroInfo::LevelDescriptionArray);
  s.Setting("IconArray", &HeroInfo::IconArray);
  s.Setting("SpecialSkillNameArray", &HeroInfo::SpecialSkillNameArray);
  s.Setting("SpecialSkillDescriptionArray", &HeroInfo::SpecialSkillDescriptionArray);
}

void HeroInfoExcelData::Describe(Schema<HeroInfoExcelData>& s) {
  s.Setting("HeroInfoList", &HeroInfoExcelData::HeroInfoList);
}

}  // namespace Quarrow
