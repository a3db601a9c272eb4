// The choice between waves: three offers, which coins can reroll, and (in mix_board.cpp) the board
// on which two balls are mixed into one. The battle's status is Pause for as long as it is open.
#pragma once

#include <vector>

#include "game/screens/choice/choice_items.h"
#include "view/abstract_module.h"

namespace Quarrow {

class ParticleSystem;

class ViewChoosePanel final : public NorvaneView::NV_AbstractModule {
 public:
  static constexpr int kRerollPrice = 20;  // In coins.

  static void Describe(Schema<ViewChoosePanel>& s);

  void OnOpenView(const NorvaneView::ViewParameters&) override;
  void OnCloseView() override;

 private:
  // The offer page.
  void RefreshChooseGroup();
  void CreateIsShowSkill();
  void Reroll();
  void RefreshRerollCover();
  void OnChooseBullet(BulletType bulletType);
  void ShowMixPanel();
  void ReturnToBattle();

  // The mix board.
  void RefreshMixInfo();
  void FillSource(Ref<ChooseMixSkill> slot, Ref<BaseBullet> ball);
  void OnChooseMixBullet(ChooseMixSkill& slot);
  void PlaceOnTarget(ChooseMixSkill& source);
  void TakeBack(ChooseMixSkill& target);
  void Mix();
  void DisconnectBoard();

  Ref<Object> _chooseGroup;
  Ref<Object> _isChooseParent;
  Ref<Button> rollBtn;
  Ref<Object> greyRollBtn;
  Ref<Object> skillIconParent;
  Ref<ChooseMixSkill> tar1Icon;
  Ref<ChooseMixSkill> tar2Icon;
  Ref<ParticleSystem> chooseEff;
  Ref<Object> _choosePanel;
  Ref<Object> _mixPanel;

  Ref<ShootManager> shootManager;
  Ref<SkillDamageManager> skillDamageManager;
  Ref<ShowSkill> showObj;
  std::vector<Ref<ChooseMixSkill>> allMixSkills;  // The sources that hold a ball.
  bool canChooseMix = true;                       // Until the second target is filled.
};

}  // namespace Quarrow
