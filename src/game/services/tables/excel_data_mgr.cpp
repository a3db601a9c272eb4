#include "game/services/tables/excel_data_mgr.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"

namespace Quarrow {
namespace {

template <class Table>
void LoadTable(Asset<const Table>& table) {
  table = Resources::Load<Table>(Table::kPath);
  if (!table) throw Error(Format("The table {0} is missing", Table::kPath));
}

}  // namespace

void ExcelDataMgr::Init() {
  LoadTable(mTalentTreeExcelData);
  LoadTable(mHeroInfoExcelData);
}

const Asset<const TalentTreeExcelData>& ExcelDataMgr::TalentTreeExcelData() const {
  Resources::Follow(mTalentTreeExcelData, mSeenTalentReplacements);
  return mTalentTreeExcelData;
}

const std::vector<HeroInfo>& ExcelDataMgr::HeroInfos() const {
  static const std::vector<HeroInfo> kNone;
  Resources::Follow(mHeroInfoExcelData, mSeenHeroReplacements);
  return mHeroInfoExcelData ? mHeroInfoExcelData->HeroInfoList : kNone;
}

int ExcelDataMgr::TalentsBought() const {
  return NearestUpTo(Count(TalentTreeExcelData()->TalentInfos), GameData::TalentUnlockProgress(),
                     "count of talents");
}

}  // namespace Quarrow
