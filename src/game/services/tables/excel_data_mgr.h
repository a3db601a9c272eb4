// Holds the hero and talent tables for the screens. It loads them on its first frame, so it must
// stand in the scene before whatever opens a screen.
#pragma once

#include <vector>

#include "engine/scene/followed_asset.h"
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
  FollowedAsset<const Quarrow::TalentTreeExcelData> mTalentTreeExcelData;
  FollowedAsset<const HeroInfoExcelData> mHeroInfoExcelData;
};

}  // namespace Quarrow
