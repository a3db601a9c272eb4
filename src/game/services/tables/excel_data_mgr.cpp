#include "game/services/tables/excel_data_mgr.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"

namespace Quarrow {
namespace {

template <class Table>
Asset<const Table> LoadTable() {
  Asset<const Table> table = Resources::Load<Table>(Table::kPath);
  if (!table) throw Error(Format("The table {0} is missing", Table::kPath));
  return table;
}

}  // namespace

void ExcelDataMgr::Init() {
  mTalentTreeExcelData = LoadTable<Quarrow::TalentTreeExcelData>();
  mHeroInfoExcelData = LoadTable<HeroInfoExcelData>();
}

const Asset<const TalentTreeExcelData>& ExcelDataMgr::TalentTreeExcelData() const {
  return mTalentTreeExcelData.Newest();
}

const std::vector<HeroInfo>& ExcelDataMgr::HeroInfos() const {
  static const std::vector<HeroInfo> kNone;
  const Asset<const HeroInfoExcelData>& table = mHeroInfoExcelData.Newest();
  return table ? table->HeroInfoList : kNone;
}

int ExcelDataMgr::TalentsBought() const {
  return NearestUpTo(Count(TalentTreeExcelData()->TalentInfos), GameData::TalentUnlockProgress(),
                     "count of talents");
}

}  // namespace Quarrow
