// The main screen: the frame of the menus, with the tab bar below and the currency bar above. It
// stays in front of the screens that its tabs open.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/toggle.h"
#include "game/screens/guide/tutorial.h"
#include "game/screens/menus/purse_screen.h"
#include "view/abstract_view.h"

namespace Quarrow {

// From the left. The first and the last open nothing.
enum class MainTab { Shop, Heroes, Battle, Talents, Trophies };

class ViewMainPanel final : public PurseScreen {
 public:
  static void Describe(Schema<ViewMainPanel>& s);

  static void OpenOn(MainTab tab);

  void OnInitView() override;
  void OnOpenView(const NorvaneView::ViewParameters& parameters) override;
  void OnDestroyView() override;
  void OnUpdate() override { mCurrencyBar->RefreshCountdown(); }

 private:
  void OnChooseToggle1() {}
  void OnChooseToggle2();
  void OnChooseToggle3();
  void OnChooseToggle4();
  void OnChooseToggle5() {}

  void ChooseGuidedTab(MainTab tab, std::string_view table, GuideStep step);
  void ChooseTab(MainTab tab, std::string_view table);
  Object& ObjectOf(MainTab tab) const;

  std::vector<Ref<Toggle>> mTabToggles;
  Ref<RectTransform> mSelectRT;
  Ref<NorvaneView::NV_AbstractView> mCurOpenView;
};

}  // namespace Quarrow
