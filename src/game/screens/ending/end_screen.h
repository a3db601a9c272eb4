// What the victory and defeat screens share. Each lists the rewards of the waves that were cleared,
// and has one button that pays them and leads back to the menus. Nothing is stored before that.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "game/screens/ending/reward_affix.h"
#include "view/abstract_module.h"

namespace Quarrow {

class EndScreen : public NorvaneView::NV_AbstractModule {
 public:
  static void Describe(Schema<EndScreen>& s);

  void OnOpenView(const NorvaneView::ViewParameters&) final;

  Ref<RewardAffix> rewardAffixPrefab;

 protected:
  // What the opening brings in, which each screen binds under names of its own.
  struct Entrance {
    Ref<Object> resultPanel;
    Ref<Button> button;
    Ref<Object> buttonLabel;  // It grows in once its button shows.
  };

  virtual Entrance GetEntrance() const = 0;

  // Pays every row and asks for the menus. Only the first call does, and answers true: the scene
  // lasts to the end of the frame, and a slow frame can hold two taps.
  bool ClaimAndLeave();

  Ref<Object> mRewardContent;

 private:
  Routine SequenceOpenUI(Entrance entrance);
  void CreateReward();
  void CreateOtherTypeReward(std::string_view typeName, int amount);

  std::vector<Ref<RewardAffix>> rewardAffixes;
  bool mClaimed = false;
};

}  // namespace Quarrow
