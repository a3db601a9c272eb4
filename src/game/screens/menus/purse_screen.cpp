/*
 * Subscribes the screen to the event for a change in possessions, so that a broadcast refreshes
 * its currency bar.
 */
#include "game/screens/menus/purse_screen.h"

#include "game/services/event_center.h"

namespace Quarrow {

void PurseScreen::Describe(Schema<PurseScreen>& s) {
  s.Include<NV_AbstractModule>();
  s.Note(NorvaneView::BindUIPath<&PurseScreen::mTipAnimator>("BuyTips"));
}

void PurseScreen::OnInitView() {
  EventCenter::AddListener(GameEventType::RefreshPossessions,
                           CallBack<>(this, &PurseScreen::RefreshPossessions));
}

void PurseScreen::OnDestroyView() {
  // Names the same object and method as OnInitView; a listener left behind would outlive its
  // screen.
  EventCenter::RemoveListener(GameEventType::RefreshPossessions,
                              CallBack<>(this, &PurseScreen::RefreshPossessions));
}

}  // namespace Quarrow
