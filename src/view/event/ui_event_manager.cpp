/*
 * Keeps a list of handlers for each event code and calls them in order. Unbinding finds a handler
 * by equality, so it needs one equal to what was bound, under the same code.
 */
#include "view/event/ui_event_manager.h"

#include <algorithm>

#include "engine/core/lists.h"

namespace Quarrow::NorvaneView {

void NV_UIEventManager::BindEvent(int code, const UIEventHandler& eventCallback) {
  AddOnce(eventDict[code], eventCallback);
}

void NV_UIEventManager::UnBindEvent(int code, const UIEventHandler& eventCallback) {
  const auto entry = eventDict.find(code);
  if (entry == eventDict.end()) return;
  const auto bound = std::ranges::find(entry->second, eventCallback);
  if (bound != entry->second.end()) entry->second.erase(bound);
}

void NV_UIEventManager::SendEvent(int code, const EventArg& eventArg) const {
  const auto entry = eventDict.find(code);
  if (entry == eventDict.end()) return;
  // Walks a copy, since a handler that binds or unbinds would invalidate the iterators.
  for (const UIEventHandler& handler : std::vector(entry->second)) handler(eventArg);
}

}  // namespace Quarrow::NorvaneView
