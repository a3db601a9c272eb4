// The base of a screen that shows what the player owns: it keeps a currency bar up to date, and has
// a tip for a price that is not covered.
#pragma once

#include "engine/graphics/models/animator.h"
#include "game/screens/menus/currency_bar.h"
#include "view/abstract_module.h"

namespace Quarrow {

// A screen that overrides one of these hooks runs this one too.
class PurseScreen : public NorvaneView::NV_AbstractModule {
 public:
  static void Describe(Schema<PurseScreen>& s);

  void RefreshPossessions() { mCurrencyBar->RefreshAmounts(); }
  void ShowBuyTips() { mTipAnimator->SetTrigger("Open"); }

  void OnInitView() override;
  void OnDestroyView() override;

 protected:
  PurseScreen() = default;

  Ref<CurrencyBar> mCurrencyBar;  // For the screen to bind.

 private:
  Ref<Animator> mTipAnimator;
};

}  // namespace Quarrow
