// One row of an end screen's rewards: an amount of coins or diamonds, and the way to grant it.
#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarrow {

class RewardAffix final : public Component {
 public:
  static void Describe(Schema<RewardAffix>& s);

  // A row of 0 hides itself, and grants nothing.
  void InitCoin(int rAmount);
  void InitDiamond(int rAmount);

  void Award();
  void RefreshUi();  // Doubles what the row shows and grants.

  Ref<Image> icon;  // The template's picture is the coin.
  Ref<Label> amountText;
  Asset<Sprite> diamondSprite;

  int Amount = 0;
  std::function<void()> AwardAction;

 private:
  void Init(int amount, void (*grant)(int));
  void SetAmount(int amount);
};

}  // namespace Quarrow
