// Holds the hero and talent tables for the screens. It loads them on its first frame, so it must
// stand in the scene before whatever opens a screen.
#pragma once

#include <vector>

#include "game/services/singleton_mono.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/talent_table.h"

namespace Quarrow {

class ExcelDataMgr final : public Singleton_Mono<ExcelDataMgr> {
 public:
  void Init();  // Raises when a table is missing.

  const Asset<Quarrow::TalentTreeExcelData>& TalentTreeExcelData() const {
    return mTalentTreeExcelData;
  }

  int TalentsBought() const;  // The stored count, checked against the table.

  void OnFirstFrame() override { Init(); }

  std::vector<HeroInfo> HeroInfos;

 private:
  Asset<Quarrow::TalentTreeExcelData> mTalentTreeExcelData;
  Asset<HeroInfoExcelData> mHeroInfoExcelData;
};

}  // namespace Quarrow
