/*
 * Runs the choice screen from its opening to the return to battle. Opening pauses the battle,
 * deals the offers onto the cards and lists the owned balls. Pressing a card either takes that
 * ball and closes the screen, or brings up the mix board, which closes it after the mix. Closing
 * takes the listeners off the cards and the board and lifts the pause.
 */
#include "game/screens/choice/view_choose_panel.h"

#include <algorithm>

#include "engine/graphics/effects/particle_system.h"
#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/navigation/ui_manager.h"
#include "game/services/game_data.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

bool CanAffordReroll() { return GameData::PlayerMoney() >= ViewChoosePanel::kRerollPrice; }

}  // namespace

using NorvaneView::BindUIPath;

void ViewChoosePanel::Describe(Schema<ViewChoosePanel>& s) {
  using Self = ViewChoosePanel;
  s.Include<NV_AbstractModule>();
  s.Note(BindUIPath<&Self::_chooseGroup>("Choose/ChooseGroup"));
  s.Note(BindUIPath<&Self::_isChooseParent>("Choose/IsChooseGroup/Group"));
  s.Note(BindUIPath<&Self::rollBtn>("Choose/RollBtn"));
  s.Note(BindUIPath<&Self::greyRollBtn>("Choose/RollBtn/Grey"));
  s.Note(BindUIPath<&Self::skillIconParent>("Mix/SkillIconPos"));
  s.Note(BindUIPath<&Self::tar1Icon>("Mix/MixBoard/Tar1"));
  s.Note(BindUIPath<&Self::tar2Icon>("Mix/MixBoard/Tar2"));
  s.Note(BindUIPath<&Self::chooseEff>("Mix/ChooseEff"));
  s.Note(BindUIPath<&Self::_choosePanel>("Choose"));
  s.Note(BindUIPath<&Self::_mixPanel>("Mix"));
}

void ViewChoosePanel::OnOpenView(const NorvaneView::ViewParameters&) {
  showObj = Resources::LoadTemplate<ShowSkill>("Prefabs/Skill");
  RefreshRerollCover();
  _choosePanel->SetActive(true);
  _mixPanel->SetActive(false);
  // Both managers have to be set before RefreshChooseGroup and CreateIsShowSkill, which read them.
  shootManager = ShootManager::Instance();
  skillDamageManager = SkillDamageManager::Instance();
  GameMgr::Instance()->GameChangePause(true);
  rollBtn->onClick.AddListener(this, &ViewChoosePanel::Reroll);
  RefreshChooseGroup();
  CreateIsShowSkill();
}

void ViewChoosePanel::OnCloseView() {
  if (_chooseGroup) {
    for (const Ref<ChooseObj>& card : _chooseGroup->GetAllInChildren<ChooseObj>()) {
      card->ChooseBtn()->onClick.RemoveAllListeners();
    }
  }
  // Also ends the pulsing of the source balls, which is set to repeat endlessly.
  DisconnectBoard();
  GameMgr::Instance()->GameChangePause(false);
}

void ViewChoosePanel::RefreshChooseGroup() {
  const std::vector<BulletType> offers = shootManager->GetShowChoose();
  const std::vector<Ref<ChooseObj>> cards = _chooseGroup->GetAllInChildren<ChooseObj>();
  // The shorter count decides, so offers beyond the number of cards are left out.
  for (int i = 0; i < std::min(Count(offers), Count(cards)); ++i) {
    const BulletType type = At(offers, i);
    ChooseObj& card = *At(cards, i);
    card.Init(type, skillDamageManager->GetTypeDescription(type),
              shootManager->GetBulletLevel(type));
    // A reroll fills the same cards again; with the old listener still there, one press would
    // choose both the old and the new type.
    card.ChooseBtn()->onClick.RemoveAllListeners();
    card.ChooseBtn()->onClick.AddListener([this, type] {
      PlayFeedback(GameFeedbackType::UI_SkillSelect);
      OnChooseBullet(type);
    });
  }
}

void ViewChoosePanel::CreateIsShowSkill() {
  // Detaching lowers the child count at once, which is what ends this loop.
  while (_isChooseParent->ChildCount() > 0) {
    Object& placeholder = _isChooseParent->Child(0);
    placeholder.SetParent({});  // So that the row closes up before the frame's end.
    placeholder.Destroy();
  }
  for (const Ref<BaseBullet>& ball : shootManager->AllBullets()) {
    // Balls without a type, or of type Normal alone, get no icon.
    if (ball->currentBulletType.empty() || ball->IsSingle(BulletType::Normal)) continue;
    Instantiate(showObj, _isChooseParent)->Show(*ball);
  }
}

void ViewChoosePanel::Reroll() {
  if (!CanAffordReroll()) return;
  GameData::AddMoney(-kRerollPrice);
  RefreshChooseGroup();
  // Comes after the payment, since the cover depends on the money that is left: a player with
  // exactly the price can reroll once and then sees the cover.
  RefreshRerollCover();
}

void ViewChoosePanel::RefreshRerollCover() { greyRollBtn->SetActive(!CanAffordReroll()); }

void ViewChoosePanel::OnChooseBullet(BulletType bulletType) {
  // The screen stays open here; Mix calls ReturnToBattle later.
  if (bulletType == BulletType::Normal) return ShowMixPanel();
  shootManager->OnChooseBullet(bulletType);
  ReturnToBattle();
}

void ViewChoosePanel::ShowMixPanel() {
  _choosePanel->SetActive(false);
  _mixPanel->SetActive(true);
  // Adds listeners to both targets without removing earlier ones, so it may run only once per
  // opening.
  RefreshMixInfo();
}

// Control first: closing can lose the battle, and that takes control away again.
void ViewChoosePanel::ReturnToBattle() {
  shootManager->SetCanControl(true);
  UIManager::Instance()->CloseView(UIPanel::ChoosePanel);
}

}  // namespace Quarrow
