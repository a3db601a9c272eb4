/*
 * Holds the event table and the type checks behind the templates in the header. Adding and
 * removing get a checked slot here, and the template then stores a new handler list in it; a
 * broadcast gets a read-only view of the slot. The checks run before the template writes, which is
 * why a mismatch changes nothing.
 */
#include "game/services/event_center.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

struct EventBus final : Service {
  std::map<GameEventType, std::any> mEventTable;
};

auto& EventTable() { return World::Current().Get<EventBus>().mEventTable; }

}  // namespace

void EventCenter::ClearAllListener() { EventTable().clear(); }

EventCenter::Handler& EventCenter::OnListenerAdding(GameEventType eventType,
                                                    const std::type_info& offered) {
  // A first listener creates an empty slot here, and an empty slot takes any type. From then on
  // the type is fixed until the last listener goes.
  Handler& held = EventTable()[eventType];
  if (held.has_value() && held.type() != offered) {
    throw Error(
        Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
               eventType, FullTypeName(held.type()), FullTypeName(offered)));
  }
  return held;
}

EventCenter::Handler& EventCenter::OnListenerRemoving(GameEventType eventType,
                                                      const std::type_info& offered) {
  const auto entry = EventTable().find(eventType);
  if (entry == EventTable().end()) {
    throw Error(Format("The event table has no entry for {0}", eventType));
  }
  Handler& held = entry->second;
  if (!held.has_value()) throw Error(Format("移除监听错误：事件{0}没有对应的委托", eventType));
  if (held.type() != offered) {
    throw Error(Format(
        "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
        eventType, FullTypeName(held.type()), FullTypeName(offered)));
  }
  return held;
}

// Pack leaves an empty slot when the last handler is gone. Erasing it makes the event unknown
// again, so its next listener may take other arguments.
void EventCenter::OnListenerRemoved(GameEventType eventType) {
  if (!EventTable()[eventType].has_value()) EventTable().erase(eventType);
}

const EventCenter::Handler* EventCenter::OnBroadcasting(GameEventType eventType,
                                                        const std::type_info& offered) {
  const auto entry = EventTable().find(eventType);
  if (entry == EventTable().end()) return nullptr;
  // The match is exact, with no conversion: if the handlers take a float, broadcasting a plain 5
  // deduces int and raises.
  if (entry->second.type() != offered) {
    throw Error(Format("广播事件错误：事件{0}对应委托具有不同的类型", eventType));
  }
  return &entry->second;
}

}  // namespace Quarrow
