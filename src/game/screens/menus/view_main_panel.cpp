/*
 * Runs the tab bar that switches between the menu screens. Turning a toggle on calls its handler,
 * which restyles the tabs, closes the screen opened by the previous tab and opens its own.
 * OnOpenView starts this chain by turning one toggle on, so the handlers must be attached by then.
 * The enum, the handlers and the toggle list share one order, from left to right.
 */
#include "game/screens/menus/view_main_panel.h"

#include <array>

#include "game/navigation/ui_manager.h"
#include "game/screens/menus/tab_toggle.h"
#include "game/services/event_center.h"

namespace Quarrow {
namespace {

constexpr char kTabParameter[] = "data";
// Above the tabs' layer, so that the bars stay in front of whichever screen a tab opens.
constexpr int kMainLayer = 1;
constexpr int kTabLayer = 0;

}  // namespace

using NorvaneView::BindUIPath;

void ViewMainPanel::Describe(Schema<ViewMainPanel>& s) {
  s.Include<PurseScreen>();
  s.Setting("mTabToggles", &ViewMainPanel::mTabToggles)
      .Tooltip("从左数起的五个标签，都设为关闭：只有被打开的标签才会打开它的界面");
  s.Note(BindUIPath<&ViewMainPanel::mSelectRT>("Bottom/Select"));
  s.Note(BindUIPath<&ViewMainPanel::mCurrencyBar>("Possessions"));
}

void ViewMainPanel::OpenOn(MainTab tab) {
  UIManager::Instance()->OpenView(UIPanel::MainPanel, kMainLayer, true,
                                  {NorvaneView::NV_ViewData(kTabParameter, static_cast<int>(tab))});
}

void ViewMainPanel::OnInitView() {
  PurseScreen::OnInitView();
  constexpr std::array kHandlers{&ViewMainPanel::OnChooseToggle1, &ViewMainPanel::OnChooseToggle2,
                                 &ViewMainPanel::OnChooseToggle3, &ViewMainPanel::OnChooseToggle4,
                                 &ViewMainPanel::OnChooseToggle5};
  // Toggle i gets handler i, and At needs a toggle for each of them.
  for (int i = 0; i < Count(kHandlers); ++i) {
    At(mTabToggles, i)->onSwitchedOn.AddListener(this, kHandlers[i]);
  }
}

void ViewMainPanel::OnOpenView(const NorvaneView::ViewParameters& parameters) {
  const auto asked = parameters.find(kTabParameter);
  // Opened without a parameter, the screen starts on the battle tab.
  const int tab = asked == parameters.end() ? static_cast<int>(MainTab::Battle)
                                            : asked->second.GetValue<int>(0);
  // This opens the tab's screen too, through the toggle's handler. A toggle that was already on
  // would not switch, and nothing would open.
  At(mTabToggles, tab)->SetIsOn(true);
  EventCenter::Broadcast(GameEventType::RefreshPossessions);
  Tutorial::PointAt(GuideStep::OpenHeroes, ObjectOf(MainTab::Heroes));
  Tutorial::PointAt(GuideStep::OpenTalents, ObjectOf(MainTab::Talents));
}

void ViewMainPanel::OnDestroyView() {
  PurseScreen::OnDestroyView();
  StopAllRoutines();
}

void ViewMainPanel::OnChooseToggle2() {
  ChooseGuidedTab(MainTab::Heroes, UIPanel::HeroPanel, GuideStep::OpenHeroes);
}

void ViewMainPanel::OnChooseToggle3() { ChooseTab(MainTab::Battle, UIPanel::BeginPanel); }

void ViewMainPanel::OnChooseToggle4() {
  ChooseGuidedTab(MainTab::Talents, UIPanel::TalentTreePanel, GuideStep::OpenTalents);
}

void ViewMainPanel::ChooseGuidedTab(MainTab tab, std::string_view table, GuideStep step) {
  Tutorial::Pass(step);
  Tutorial::HideOrWarn();  // Before the tab's screen opens, which may show the next step.
  ChooseTab(tab, table);
  // The reminder has done its work once the tab is visited.
  ObjectOf(tab).Get<TabToggle>()->redPoint->SetActive(false);
}

void ViewMainPanel::ChooseTab(MainTab tab, std::string_view table) {
  const Object& chosen = ObjectOf(tab);
  for (const Ref<Toggle>& toggle : mTabToggles) {
    // Each tab is told its state, not just the two that change, so no record of the previous tab
    // is needed.
    toggle->Owner().Get<TabToggle>()->Switch(&toggle->Owner() == &chosen);
  }
  mSelectRT->SetAnchoredX(chosen.Get<RectTransform>()->AnchoredPosition().x);

  // Null until the first tab has opened a screen. The outermost tabs never get here, so choosing
  // one leaves the current screen open.
  if (mCurOpenView) mCurOpenView->CloseView();
  mCurOpenView = UIManager::Instance()->OpenView(table, kTabLayer, true);
}

Object& ViewMainPanel::ObjectOf(MainTab tab) const {
  return At(mTabToggles, static_cast<int>(tab))->Owner();
}

}  // namespace Quarrow
