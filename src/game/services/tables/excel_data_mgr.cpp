#include "game/services/tables/excel_data_mgr.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"

namespace Quarrow {
namespace {

template <class Table>
void LoadTable(Asset<Table>& table) {
  table = Resources::Load<Table>(Table::kPath);
  if (!table) throw Error(Format("The table {0} is missing", Table::kPath));
}

}  // namespace

void ExcelDataMgr::Init() {
  LoadTable(mTalentTreeExcelData);
  LoadTable(mHeroInfoExcelData);
  HeroInfos = mHeroInfoExcelData->HeroInfoList;
}

int ExcelDataMgr::TalentsBought() const {
  return NearestUpTo(Count(mTalentTreeExcelData->TalentInfos), GameData::TalentUnlockProgress(),
                     "count of talents");
}

}  // namespace Quarrow
