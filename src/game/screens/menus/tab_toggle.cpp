#include "game/screens/menus/tab_toggle.h"

#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

constexpr float kRaisedY = 40;
constexpr float kRiseSeconds = 0.2f;

}  // namespace

void TabToggle::Describe(Schema<TabToggle>& s) {
  s.Setting("icon", &TabToggle::icon).Tooltip("Rises while the tab is selected");
  s.Setting("tabName", &TabToggle::tabName).Tooltip("Shows while the tab is selected");
  s.Setting("redPoint", &TabToggle::redPoint).Tooltip("A notice dot, hidden by a visit");
}

void TabToggle::Switch(bool rIsToggle) {
  KillTweensOf(icon);
  TweenAnchoredY(icon, rIsToggle ? kRaisedY : 0, kRiseSeconds);
  tabName->SetActive(rIsToggle);
}

}  // namespace Quarrow
