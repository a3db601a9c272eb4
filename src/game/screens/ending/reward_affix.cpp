/*
 * Fills one reward row and keeps the way to pay it. The stored action reads Amount when it runs,
 * not when it is made, so a doubling before Award is paid as well as shown.
 */
#include "game/screens/ending/reward_affix.h"

#include "game/services/game_data.h"
#include "game/services/number_regular.h"

namespace Quarrow {

void RewardAffix::Describe(Schema<RewardAffix>& s) {
  s.Setting("icon", &RewardAffix::icon);
  s.Setting("amountText", &RewardAffix::amountText);
  s.Setting("diamondSprite", &RewardAffix::diamondSprite);
  s.Operation("Award", &RewardAffix::Award);
  s.Operation("RefreshUi", &RewardAffix::RefreshUi);
}

void RewardAffix::InitCoin(int rAmount) { Init(rAmount, GameData::AddMoney); }

void RewardAffix::InitDiamond(int rAmount) {
  icon->sprite = diamondSprite;
  Init(rAmount, GameData::AddDiamond);
}

void RewardAffix::Award() {
  if (AwardAction) AwardAction();
}

void RewardAffix::RefreshUi() { SetAmount(SaturatingAdd(Amount, Amount)); }

void RewardAffix::Init(int amount, void (*grant)(int)) {
  // Leaves before AwardAction is set, which is why Award checks it.
  if (amount == 0) return Owner().SetActive(false);
  SetAmount(amount);
  AwardAction = [this, grant] { grant(Amount); };
}

void RewardAffix::SetAmount(int amount) {
  Amount = amount;
  amountText->SetText("x" + NumberRegular::KeepTwoDecimal(amount));
}

}  // namespace Quarrow
