// The event bus's handler: an ordered list of targets, each of which can be taken out again by
// naming it a second time.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/scene/delegate.h"

namespace Quarrow {

template <class... Argument>
class CallBack {
 public:
  using Target = Delegate<Argument...>;

  CallBack() = default;
  explicit CallBack(Target target) { mTargets.push_back(std::move(target)); }

  template <class T, class Method>
  CallBack(T* owner, Method method) : CallBack(Target(owner, method)) {}

  bool IsEmpty() const { return mTargets.empty(); }

  friend CallBack operator+(CallBack list, const CallBack& added) {
    std::ranges::copy(added.mTargets, std::back_inserter(list.mTargets));
    return list;
  }

  // Without the last occurrence of `removed`, if there is one.
  friend CallBack operator-(CallBack list, const CallBack& removed) {
    auto& all = list.mTargets;
    const auto& run = removed.mTargets;
    const auto found = std::find_end(all.begin(), all.end(), run.begin(), run.end());
    if (found != all.end()) all.erase(found, found + std::ssize(run));
    return list;
  }

  void operator()(Argument... argument) const {
    for (const Target& target : mTargets) target(argument...);
  }

 private:
  std::vector<Target> mTargets;
};

}  // namespace Quarrow
