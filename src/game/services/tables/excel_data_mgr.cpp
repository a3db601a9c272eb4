/*
 * Loads both required tables in Init, then answers each question from the newest version of a
 * table, so that an edited one counts from the next call.
 */
#include "game/services/tables/excel_data_mgr.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "game/services/game_data.h"
#include "game/services/stored_values.h"
#include "game/services/tables/required_table.h"

namespace Quarrow {

void ExcelDataMgr::Init() {
  mTalentTreeExcelData =
      LoadRequiredTable<Quarrow::TalentTreeExcelData>(Quarrow::TalentTreeExcelData::kPath);
  mHeroInfoExcelData = LoadRequiredTable<HeroInfoExcelData>(HeroInfoExcelData::kPath);
}

const Asset<const TalentTreeExcelData>& ExcelDataMgr::TalentTreeExcelData() const {
  return mTalentTreeExcelData.Newest();
}

const std::vector<HeroInfo>& ExcelDataMgr::HeroInfos() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::vector<HeroInfo> kNone;
  const Asset<const HeroInfoExcelData>& table = mHeroInfoExcelData.Newest();
  return table ? table->HeroInfoList : kNone;
}

int ExcelDataMgr::TalentsBought() const {
  // Call it only after Init. With 30 talents, a stored 35 answers 30.
  return NearestUpTo(Count(TalentTreeExcelData()->TalentInfos), GameData::TalentUnlockProgress(),
                     "count of talents");
}

}  // namespace Quarrow
