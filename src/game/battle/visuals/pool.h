// Idle copies of a template, kept switched off until they are wanted again. A pool never refuses
// and never shrinks.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace Quarrow {

template <class T>
class Pool {
 public:
  // The copy that has been idle longest, switched on; or a new copy of `original` under `parent`.
  Ref<T> Take(Ref<T> original, Object& parent) {
    if (mIdle.empty()) return Instantiate(original, parent);
    const Ref<T> oldest = mIdle.front();
    mIdle.pop_front();
    oldest->Owner().SetActive(true);
    return oldest;
  }

  void Return(Ref<T> copy) {
    copy->Owner().SetActive(false);
    mIdle.push_back(copy);
  }

 private:
  std::deque<Ref<T>> mIdle;
};

}  // namespace Quarrow
