// Holds the hero and talent tables for the screens. It loads them on its first frame, so it must
// stand in the scene before whatever opens a screen.
#pragma once

#include <cstdint>
#include <vector>

#include "game/services/singleton_mono.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/talent_table.h"

namespace Quarrow {

class ExcelDataMgr final : public Singleton_Mono<ExcelDataMgr> {
 public:
  void Init();  // Raises when a table is missing.

  // Both read-only once loaded; the hero table is empty before the first frame. Each answers from
  // the newest version of its table, which a designer's edit may have put in place.
  const Asset<const Quarrow::TalentTreeExcelData>& TalentTreeExcelData() const;
  const std::vector<HeroInfo>& HeroInfos() const;

  int TalentsBought() const;  // The stored count, checked against the table.

  void OnFirstFrame() override { Init(); }

 private:
  mutable Asset<const Quarrow::TalentTreeExcelData> mTalentTreeExcelData;
  mutable Asset<const HeroInfoExcelData> mHeroInfoExcelData;
  mutable std::int64_t mSeenTalentReplacements = 0, mSeenHeroReplacements = 0;
};

}  // namespace Quarrow
