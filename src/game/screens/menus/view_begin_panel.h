// The begin screen: the coming level, the chosen hero, and the only way into a battle.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "view/abstract_module.h"

namespace Quarrow {

class ViewBeginPanel final : public NorvaneView::NV_AbstractModule {
 public:
  static void Describe(Schema<ViewBeginPanel>& s);

  void OnInitView() override;
  void OnOpenView(const NorvaneView::ViewParameters&) override;

  std::vector<Ref<Object>> allActors;

 private:
  void OnClickStartBtn();

  Ref<Button> mStartBtn;
  Ref<Label> mLevelTMP;
};

}  // namespace Quarrow
