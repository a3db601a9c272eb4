// A view: the component on the top object of a view template, which a controller opens and closes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "view/event/event_arg.h"
#include "view/view_data.h"

namespace Quarrow::NorvaneView {

class NV_Controller;

// A view's life, for what takes part in it without being a component.
class NV_IView {
 public:
  virtual ~NV_IView() = default;
  virtual void OnInitView() = 0;
  virtual void OnOpenView(const ViewDataList& values) = 0;
  virtual void OnCloseView() = 0;
  virtual void OnDestoryView() = 0;
  virtual void CloseView() = 0;
};

class NV_AbstractView : public Component {
 public:
  void CloseView();  // Only logs, for a view that is closed already.

  // Opens another view on layer 0, as the controller does; none without a controller.
  Ref<NV_AbstractView> OpenView(std::string_view ViewTable, bool isCloseThis, bool isSinge,
                                const ViewDataList& values = {});
  Ref<NV_AbstractView> OpenView(std::string_view ViewTable, bool isCloseThis,
                                const ViewDataList& values = {}) {
    return OpenView(ViewTable, isCloseThis, true, values);
  }
  Ref<NV_AbstractView> OpenView(std::string_view ViewTable, const ViewDataList& values = {}) {
    return OpenView(ViewTable, false, true, values);
  }

  // On the controller's event bus.
  void SendEvent(int code, const EventArg& eventArg) const;
  template <class... Values>
  void SendEvent(int code, const Values&... values) const {
    SendEvent(code, EventArg(values...));
  }

  void SetViewManager(Ref<NV_Controller> controller);  // The first one stays.

  void OnDestroy() final { OnDestroyView(); }

  std::string VIEWTABLE;
  int SortOrder = 0;  // The layer of its latest opening.
  bool isOpen = false;
  bool isOnce = false;  // Closing destroys it, in place of hiding it.
  Ref<NV_Controller> viewManager;

 protected:
  NV_AbstractView() = default;

  virtual void OnInitView() {}  // Once, right after it is made.
  virtual void OnOpenView(const ViewDataList& /*values*/) {}
  virtual void OnCloseView() {}
  virtual void OnDestroyView() {}

  // False when the view will call _directClose() itself, perhaps later.
  virtual bool _closeHook() const { return true; }
  void _directClose();

 private:
  friend class NV_Controller;

  bool mSpent = false;  // A once-view whose close has finished.
};

}  // namespace Quarrow::NorvaneView
