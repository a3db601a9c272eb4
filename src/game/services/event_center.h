// The game's event bus. It outlives scene loads and never drops a handler by itself, so whoever
// adds one removes it when destroyed:
//
//   EventCenter::AddListener(GameEventType::RefreshPossessions, CallBack<>(this, &Bar::Refresh));
//
// All handlers of one event take the same arguments; an operation that disagrees raises, and
// changes nothing.
#pragma once

#include <any>
#include <typeinfo>

#include "game/services/call_back.h"

namespace Quarrow {

enum class GameEventType {
  RefreshPossessions,  // Coins, diamonds or stamina changed.
  RedPointCheck,
  DiceAttack,
  EnemyAttack,
  PlayerRecoverHp,
  PlayerRecoverPercentHp,
  PlayerAddArmor,
  TriggerChooseCard,  // A wave other than the last was cleared.
  FinishKillAllMonsters,
};

class EventCenter {
 public:
  EventCenter() = delete;

  template <class... Argument>
  static void AddListener(GameEventType eventType, const CallBack<Argument...>& callBack) {
    Handler& held = OnListenerAdding(eventType, typeid(callBack));
    held = Pack(Unpack<Argument...>(held) + callBack);
  }

  // Raises for an event that has no listeners at all.
  template <class... Argument>
  static void RemoveListener(GameEventType eventType, const CallBack<Argument...>& callBack) {
    Handler& held = OnListenerRemoving(eventType, typeid(callBack));
    held = Pack(Unpack<Argument...>(held) - callBack);
    OnListenerRemoved(eventType);
  }

  // Calls the handlers that the event has now, in order. What one raises comes out here, and the
  // rest are not called.
  template <class... Argument>
  static void Broadcast(GameEventType eventType, Argument... argument) {
    const Handler* held = OnBroadcasting(eventType, typeid(CallBack<Argument...>));
    if (!held) return;
    const CallBack<Argument...> handlers = Unpack<Argument...>(*held);
    handlers(argument...);
  }

  static void ClearAllListener();

 private:
  using Handler = std::any;  // A CallBack of any type, or nothing in place of an empty one.

  template <class... Argument>
  static Handler Pack(CallBack<Argument...> callBack) {
    return callBack.IsEmpty() ? Handler() : Handler(std::move(callBack));
  }

  template <class... Argument>
  static CallBack<Argument...> Unpack(const Handler& held) {
    return held.has_value() ? std::any_cast<CallBack<Argument...>>(held) : CallBack<Argument...>();
  }

  static Handler& OnListenerAdding(GameEventType eventType, const std::type_info& offered);
  static Handler& OnListenerRemoving(GameEventType eventType, const std::type_info& offered);
  static void OnListenerRemoved(GameEventType eventType);
  static const Handler* OnBroadcasting(GameEventType eventType, const std::type_info& offered);
};

}  // namespace Quarrow
