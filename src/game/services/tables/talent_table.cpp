#include "game/services/tables/talent_table.h"

namespace Quarrow {

void TalentTreeItemInfo::Describe(Schema<TalentTreeItemInfo>& s) {
  s.Setting("Index", &TalentTreeItemInfo::Index);
  s.Setting("Type", &TalentTreeItemInfo::Type);
  s.Setting("AddValue", &TalentTreeItemInfo::AddValue);
  s.Setting("UnlockPrice", &TalentTreeItemInfo::UnlockPrice);
}

void TalentTreeExcelData::Describe(Schema<TalentTreeExcelData>& s) {
  s.Setting("TalentInfos", &TalentTreeExcelData::TalentInfos);
}

}  // namespace Quarrow
