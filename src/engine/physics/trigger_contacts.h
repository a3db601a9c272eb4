// Remembers what each trigger overlapped in the last fixed step, and tells the listeners of the
// overlaps that are new.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace Quarrow {

class TriggerContacts {
 public:
  void Admit(Collider& collider);  // It has started running, and has met nothing yet.
  void Watch(Collider& collider);  // It may have become a trigger.
  void Step();

 private:
  // `first` was created before `second`.
  struct Pair {
    struct Key {
      std::int64_t firstId, secondId, firstActivation, secondActivation;
      auto operator<=>(const Key&) const = default;
    };

    Key key;
    Ref<Collider> first, second;
  };

  void FindPairs();
  static bool StillHolds(const Pair& pair);
  static void Tell(Collider& own, Collider& other);

  std::vector<Ref<Collider>> mTriggers;
  std::vector<Pair> mPairs, mEarlierPairs;  // Sorted.
  std::int64_t mActivations = 0;
};

}  // namespace Quarrow
