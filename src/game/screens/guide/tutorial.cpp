/*
 * Moves the stored tutorial step forward and shows the guide for it. Pass and PointAt do nothing
 * unless their step is the one reached, so a screen can call them without checking first.
 */
#include "game/screens/guide/tutorial.h"

#include "engine/core/log.h"
#include "game/screens/guide/guide_mgr.h"
#include "game/services/game_data.h"
#include "game/services/tables/excel_data_mgr.h"

namespace Quarrow::Tutorial {
namespace {

// Nobody is led to a first purchase that they cannot make.
bool CanPayFor(GuideStep step) {
  const Ref<ExcelDataMgr> tables = ExcelDataMgr::Instance();
  switch (step) {
    case GuideStep::OpenHeroes:
    case GuideStep::PickHero:
    case GuideStep::UpgradeHero:
      // The three hero steps share one price, the first upgrade of the first hero, so the way
      // there is not pointed out unless it can be finished.
      return GameData::PlayerMoney() >= At(At(tables->HeroInfos(), 0).UpgradeCostArray, 0);
    case GuideStep::OpenTalents:
      return GameData::PlayerMoney() >=
             At(tables->TalentTreeExcelData()->TalentInfos, 0).UnlockPrice;
    default:
      return true;
  }
}

}  // namespace

bool IsAt(GuideStep step) { return GameData::GuideIndex() == static_cast<int>(step); }

bool Pass(GuideStep step) {
  if (!IsAt(step)) return false;
  // Relies on the steps being numbered without gaps: passing PickHero, 2, stores 3, UpgradeHero.
  GameData::SetGuideIndex(static_cast<int>(step) + 1);
  return true;
}

void PointAt(GuideStep step, const Object& target) {
  if (!IsAt(step)) return;
  if (const Ref<GuideMgr> guide = GuideMgr::Instance()) {
    if (CanPayFor(step)) guide->ShowGuide(target.Get<RectTransform>(), 0, 0);
  } else if (step == GuideStep::StartBattle) {
    Log::Warning("GuideMgr.Instance为空，跳过新手引导显示");
  }
}

void Hide() {
  if (const Ref<GuideMgr> guide = GuideMgr::Instance()) guide->HideGuide();
}

void HideOrWarn() {
  if (!GuideMgr::Instance()) Log::Warning("GuideMgr.Instance为空，跳过新手引导隐藏");
  Hide();
}

}  // namespace Quarrow::Tutorial
