/*
 * Shows a tab as chosen, its icon raised and its name visible, or as idle, with both undone.
 */
#include "game/screens/menus/tab_toggle.h"

#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

constexpr float kRaisedY = 40;
constexpr float kRiseSeconds = 0.2f;

}  // namespace

void TabToggle::Describe(Schema<TabToggle>& s) {
  s.Setting("icon", &TabToggle::icon).Tooltip("选中该标签时升起");
  s.Setting("tabName", &TabToggle::tabName).Tooltip("选中该标签时显示");
  s.Setting("redPoint", &TabToggle::redPoint).Tooltip("提醒红点，访问后隐藏");
}

void TabToggle::Switch(bool rIsToggle) {
  // A quick second switch would otherwise leave two tweens pulling at the icon's height.
  KillTweensOf(icon);
  TweenAnchoredY(icon, rIsToggle ? kRaisedY : 0, kRiseSeconds);
  tabName->SetActive(rIsToggle);
}

}  // namespace Quarrow
