/*
 * Closes a view in two steps, first its state and hook, then hiding or destroying its object, and
 * hands openings and events to the controller.
 */
#include "view/abstract_view.h"

#include "engine/core/log.h"
#include "view/controller.h"

namespace Quarrow::NorvaneView {

void NV_AbstractView::CloseView() {
  if (!isOpen) {
    Log::Info("{0} view is Closed", VIEWTABLE);
    return;
  }
  // Cleared before the hook runs, so a CloseView() call from within OnCloseView() stops at the
  // check above and does not recurse.
  isOpen = false;
  OnCloseView();
  // A view whose hook returns false stays active until it calls _directClose() itself.
  if (_closeHook()) _directClose();
}

Ref<NV_AbstractView> NV_AbstractView::OpenView(std::string_view ViewTable, bool isCloseThis,
                                               bool isSinge, const ViewDataList& values) {
  if (!viewManager) return {};
  if (isCloseThis) CloseView();
  return viewManager->OpenView(ViewTable, isSinge, values);
}

void NV_AbstractView::SendEvent(int code, const EventArg& eventArg) const {
  viewManager->EventManager().SendEvent(code, eventArg);
}

void NV_AbstractView::SetViewManager(Ref<NV_Controller> controller) {
  if (!viewManager) viewManager = controller;
}

void NV_AbstractView::_directClose() {
  // Also one that is destroyed: it lasts to the end of the frame, which can hold another tap.
  Owner().SetActive(false);
  if (isOnce) {
    mSpent = true;
    viewManager->DestroyViewAtHash(Owner().Id());
  } else {
    Owner().MakeFirstSibling();
  }
}

}  // namespace Quarrow::NorvaneView
