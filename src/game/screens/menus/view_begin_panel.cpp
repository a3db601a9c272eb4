/*
 * Shows the coming level and the chosen hero afresh at each opening, points the tutorial at the
 * start button, and starts the battle when that is clicked.
 */
#include "game/screens/menus/view_begin_panel.h"

#include "engine/core/text.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/hero/current_hero.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/show_only.h"
#include "game/services/game_data.h"

namespace Quarrow {

using NorvaneView::BindUIPath;

void ViewBeginPanel::Describe(Schema<ViewBeginPanel>& s) {
  s.Include<NV_AbstractModule>();
  s.Setting("allActors", &ViewBeginPanel::allActors).Tooltip("英雄的模型，按英雄序号排列");
  s.Note(BindUIPath<&ViewBeginPanel::mStartBtn>("StartBtn"));
  s.Note(BindUIPath<&ViewBeginPanel::mLevelTMP>("Level"));
}

void ViewBeginPanel::OnInitView() {
  mStartBtn->onClick.AddListener(this, &ViewBeginPanel::OnClickStartBtn);
}

void ViewBeginPanel::OnOpenView(const NorvaneView::ViewParameters&) {
  // The stored level counts from zero, so 0 reads "Level 1"; the saturating add keeps the largest
  // int from overflowing.
  mLevelTMP->SetText(Format("Level {0}", SaturatingAdd(GameData::CurGameLevel(), 1)));
  // The hero's index picks the model, so the list needs an entry for each hero.
  ShowOnly(allActors, CheckedHeroIndex());
  Tutorial::PointAt(GuideStep::StartBattle, mStartBtn->Owner());
}

void ViewBeginPanel::OnClickStartBtn() {
  GameMgr::Instance()->GameStart();
  Tutorial::Pass(GuideStep::StartBattle);
  Tutorial::HideOrWarn();
}

}  // namespace Quarrow
