#include "game/services/tables/talent_table.h"

#include "game/services/tables/coins.h"

namespace Quarrow {
namespace {

// A talent only raises a stat; the hero bounds what the talents add up to.
constexpr int kLargestRaise = 10'000;

}  // namespace

void TalentTreeItemInfo::Describe(Schema<TalentTreeItemInfo>& s) {
  s.Setting("Index", &TalentTreeItemInfo::Index);
  s.Setting("Type", &TalentTreeItemInfo::Type);
  s.Setting("AddValue", &TalentTreeItemInfo::AddValue).Limits(0, kLargestRaise);
  s.Setting("UnlockPrice", &TalentTreeItemInfo::UnlockPrice).Limits(0, kMostCoins);
}

void TalentTreeExcelData::Describe(Schema<TalentTreeExcelData>& s) {
  s.Setting("TalentInfos", &TalentTreeExcelData::TalentInfos);
}

}  // namespace Quarrow
