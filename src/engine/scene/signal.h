// Something that happens to a component, such as a click, and that others can listen to. As a
// setting it takes the operations that a designer binds to it, which run before the listeners:
//
//   onClick:
//     - {target: ../Popup, call: UIPopupAnimator.PlayCloseAnimation}
//     - {call: SoundVolumeController.SetMusicVolume, with: 0.5}
//     - {call: AudioMgr.PlayAudio, with: [Attack, 2]}
//
// Without `target`, the call goes to the scene's first active component of that class. Without
// `with`, an operation that takes an argument gets the signal's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Quarrow {

class BoundCalls {
 public:
  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;
  void RemapReferences();

 protected:
  void RunBoundCalls(const ValueType* type = nullptr, const void* value = nullptr) const;

 private:
  struct Call {
    const ComponentType* type = nullptr;
    const Operation* operation = nullptr;
    bool hasTarget = false;
    Ref<Component> target;
    std::shared_ptr<void> argument;
  };

  static Call ReadCall(const Node& item, const Place& place);
  static void ReadArgument(Call& call, const Node& with, const Place& place);

  std::vector<Call> mCalls;
};

enum class ListenerId {};

template <class... Argument>
class Signal : public BoundCalls {
 public:
  using Listener = std::function<void(Argument...)>;

  Signal() = default;

  // A copy has the bound calls, and none of the listeners.
  Signal(const Signal& other) : BoundCalls(other) {}
  Signal& operator=(const Signal& other) {
    BoundCalls::operator=(other);
    return *this;
  }

  ListenerId AddListener(Listener listener) {
    mListeners.push_back({ListenerId{++mLastId}, std::move(listener)});
    return mListeners.back().id;
  }

  // Calls `method` for as long as `owner` exists.
  template <class T, class Method>
  ListenerId AddListener(T* owner, Method method) {
    return AddListener([owner = Ref<T>(owner), method](Argument... argument) {
      if (owner) std::invoke(method, *owner, argument...);
    });
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(mListeners, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { mListeners.clear(); }

  // Listeners may add and remove listeners; that counts from the next time.
  void Invoke(Argument... argument) const {
    RunBoundCalls(&ValueTypeOf<std::decay_t<Argument>>()..., &argument...);
    for (const Entry& entry : std::vector(mListeners)) entry.listener(argument...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };

  std::vector<Entry> mListeners;
  int mLastId = 0;
};

}  // namespace Quarrow
