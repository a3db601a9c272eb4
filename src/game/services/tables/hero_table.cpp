#include "game/services/tables/hero_table.h"

#include "engine/graphics/sprite.h"
#include "game/services/tables/coins.h"

namespace Quarrow {

// A hero without health would be lost before the first monster, and one without attack could
// never win. Armour may be 0, since it only takes a share of each hit away (see Hero::BeAttacked).
// Each list that is read at the hero's level holds an entry for each level of the attack, so that
// no level that the row has can run past it.
void HeroInfo::Describe(Schema<HeroInfo>& s) {
  s.Setting("Name", &HeroInfo::Name);
  s.Setting("HpArray", &HeroInfo::HpArray).Limits(kLeastHealth, kMostHealth).AsLongAs("ATKArray");
  s.Setting("ATKArray", &HeroInfo::ATKArray).Limits(kLeastAttack, kMostAttack).Required();
  s.Setting("ArmorArray", &HeroInfo::ArmorArray)
      .Limits(kLeastArmour, kMostArmour)
      .AsLongAs("ATKArray");
  s.Setting("UpgradeCostArray", &HeroInfo::UpgradeCostArray)
      .Limits(0, kMostCoins)
      .AsLongAs("ATKArray");
  s.Setting("LevelDescriptionArray", &HeroInfo::LevelDescriptionArray).Required(kDescribedLevels);
  s.Setting("IconArray", &HeroInfo::IconArray).Required(kSpecialSkills);
  s.Setting("SpecialSkillNameArray", &HeroInfo::SpecialSkillNameArray).Required(kSpecialSkills);
  s.Setting("SpecialSkillDescriptionArray", &HeroInfo::SpecialSkillDescriptionArray)
      .Required(kSpecialSkills);
}

void HeroInfoExcelData::Describe(Schema<HeroInfoExcelData>& s) {
  s.Setting("HeroInfoList", &HeroInfoExcelData::HeroInfoList);
}

}  // namespace Quarrow
