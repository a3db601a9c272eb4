/*
 * Finds which colliders each trigger overlaps in a fixed step and tells listeners on both objects
 * about pairs that the step before did not have. Admit and Watch feed the list of triggers, and
 * Step prunes it, rebuilds the pairs and compares them by key. Keys carry activation numbers, so a
 * collider that restarts makes a new pair.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider_index.h"
#include "engine/scene/guard.h"

namespace Quarrow {

void TriggerContacts::Admit(Collider& collider) {
  // If colliders 3 and 7 met under activations 1 and 2, and 7 restarts as 5, the key {3, 7, 1, 5}
  // is not among the earlier ones and is told again.
  collider.mActivation = ++mActivations;
  Watch(collider);
}

void TriggerContacts::Watch(Collider& collider) {
  if (collider.isTrigger && !std::exchange(collider.mWatched, true)) {
    mTriggers.emplace_back(collider);
  }
}

void TriggerContacts::Step() {
  std::erase_if(mTriggers, [](const Ref<Collider>& trigger) {
    // Written back as the trigger is dropped, so that Watch can list it again later.
    if (trigger) trigger->mWatched = trigger->IsRunning() && trigger->isTrigger;
    return !trigger || !trigger->mWatched;
  });
  // Must precede FindPairs, which clears mPairs.
  std::swap(mPairs, mEarlierPairs);
  FindPairs();

  for (const Pair& pair : mPairs) {
    if (std::ranges::binary_search(mEarlierPairs, pair.key, {}, &Pair::key)) continue;
    if (!StillHolds(pair)) continue;
    Tell(*pair.first, *pair.second);
    Tell(*pair.second, *pair.first);
  }
}

void TriggerContacts::FindPairs() {
  mPairs.clear();
  ColliderIndex& index = ColliderIndex::Current();
  for (const Ref<Collider>& trigger : mTriggers) {
    for (const Contact& contact : index.Overlap(trigger->WorldShape(), trigger->notices)) {
      Collider* first = trigger.Get();
      Collider* second = contact.collider;
      // This also passes over the trigger's own solid.
      if (&first->Owner() == &second->Owner()) continue;
      if (first->Id() > second->Id()) std::swap(first, second);
      mPairs.push_back(
          {{first->Id(), second->Id(), first->mActivation, second->mActivation}, first, second});
    }
  }

  // Two triggers that notice each other make one contact.
  std::ranges::sort(mPairs, {}, &Pair::key);
  const auto same = [](const Pair& a, const Pair& b) { return a.key == b.key; };
  // std::unique drops only neighbours, so it relies on the sort, as does the binary search in
  // Step.
  mPairs.erase(std::unique(mPairs.begin(), mPairs.end(), same), mPairs.end());
}

// The listener of an earlier pair may have switched either collider off.
bool TriggerContacts::StillHolds(const Pair& pair) {
  const auto unchanged = [](const Ref<Collider>& collider, std::int64_t activation) {
    // One switched off and on again is running but has a new number; the next step finds that pair
    // afresh.
    return collider->IsRunning() && collider->mActivation == activation;
  };
  return unchanged(pair.first, pair.key.firstActivation) &&
         unchanged(pair.second, pair.key.secondActivation);
}

void TriggerContacts::Tell(Collider& own, Collider& other) {
  // By index, since a listener may add components.
  const auto& components = own.Owner().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    auto* listener = dynamic_cast<TriggerListener*>(component);
    // Asked at each turn, since an earlier listener may have stopped this component.
    if (listener && component->IsRunning()) {
      Guard(component, [&] { listener->OnTriggerContact(other); });
    }
  }
}

}  // namespace Quarrow
