// The battle's heads-up display: the wave, the hero's health, the clock and the speed, with the
// pause page, the hint for an idle player and the flash of a hit.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/battle_hud.h"
#include "view/abstract_module.h"

namespace Quarrow {

class ViewGamingPanel final : public NorvaneView::NV_AbstractModule, public BattleHud {
 public:
  static void Describe(Schema<ViewGamingPanel>& s);

  void RefreshProgress(float rProgress, int rCurWaveIndex, int rMaxWaveAmount) override;
  void RefreshHeroHP() override;
  void ShowRed() override;
  void OpenUpgradePage() override {}  // The choice has a screen of its own.

  void OnInitView() override;
  void OnOpenView(const NorvaneView::ViewParameters&) override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  // The hint's delay as set; from creation on, the countdown to it. In game seconds.
  float showTipsTimer = 30;

 private:
  void OnPauseBtnClick();
  void OnContinueBtnBtnClick();
  void OnQuitBtnClick();
  void OnSpeedBtnClick();

  void RefreshSpeedDisplay();
  void AdvanceClock();
  void AdvanceIdleHint();

  Ref<Button> mPauseBtn;
  Ref<Object> mPausePanel;
  Ref<Button> mQuitBtn;
  Ref<Button> mContinueBtn;
  Ref<Button> mSpeedBtn;
  Ref<Label> mSpeedTMP;
  Ref<Label> mWaveTMP;
  Ref<Label> mTimeTMP;
  Ref<Image> mProgressSlider;
  Ref<Image> mHPSlider;
  Ref<Label> mHPTMP;
  Ref<Label> mArmorTMP;
  Ref<Image> mRed;
  Ref<Object> tips;

  float showTipsData = 0;
  Tween mRedTweener;
  bool mIsOpening = false;  // Until the first frame after an opening.
};

}  // namespace Quarrow
