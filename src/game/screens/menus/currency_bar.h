// The row of stamina, diamonds and coins that the main and hero screens both have at their top.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Quarrow {

class CurrencyBar final : public Component {
 public:
  static void Describe(Schema<CurrencyBar>& s);

  void RefreshAmounts();

  // The time to the next point of stamina, counted from the moment stored as "LastUpdateTime".
  // Without a readable one, the text stays as it is.
  void RefreshCountdown();

 private:
  Ref<Label> mStaminaAmountText;
  Ref<Label> mStaminaCountdownText;
  Ref<Label> mDiamondAmountText;
  Ref<Label> mCoinAmountText;

  // There is no shop for them to open.
  Ref<Button> mStaminaAddBtn;
  Ref<Button> mDiamondAddBtn;
  Ref<Button> mCoinAddBtn;
};

}  // namespace Quarrow
