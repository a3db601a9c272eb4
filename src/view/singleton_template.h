// The one component of a kind: the scene's, or else one that is made on first use.
#pragma once

#include <mutex>

#include "engine/scene/scene.h"

namespace Quarrow::NorvaneView {

template <class T>
class SingletonTemplate : public Component {
 public:
  static Ref<T> Instance() {
    const std::scoped_lock lock(syncRoot);
    if (!instance) instance = FindFirst<T>();
    if (!instance) instance = Object::Create(ShortTypeName(typeid(T)))->template Add<T>();
    return instance;
  }

 private:
  static inline Ref<T> instance;
  static inline std::recursive_mutex syncRoot;  // The new component's hooks may ask again.
};

}  // namespace Quarrow::NorvaneView
