// The event bus among one controller's views. Events are named by a number.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/delegate.h"
#include "view/event/event_arg.h"

namespace Quarrow::NorvaneView {

using UIEventHandler = Delegate<const EventArg&>;
using UIEventHandlers = std::map<int, std::vector<UIEventHandler>>;  // By code, in binding order.

class NV_UIEventManager {
 public:
  void BindEvent(int code, const UIEventHandler& eventCallback);  // Nothing, if it is bound there.
  void UnBindEvent(int code, const UIEventHandler& eventCallback);

  // Handlers may bind and unbind; that counts from the next sending.
  void SendEvent(int code, const EventArg& eventArg) const;

  template <class... Values>
  void SendEvent(int code, const Values&... values) const {
    SendEvent(code, EventArg(values...));
  }

 private:
  UIEventHandlers eventDict;
};

}  // namespace Quarrow::NorvaneView
