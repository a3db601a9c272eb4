// The base of every manager: a component that lies in a scene once, and that the rest of the game
// reaches through Instance().
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

// A manager with settings of its own begins its Describe with s.Include<Singleton_Mono>(), and one
// with its own OnCreate runs this one first.
template <class T>
class Singleton_Mono : public Component {
 public:
  static void Describe(Schema<Singleton_Mono>& s) {
    s.Setting("DontDestroy", &Singleton_Mono::DontDestroy).Tooltip("加载场景时保留整个物体");
  }

  // Never creates or searches: empty before the manager is created, and once it is destroyed.
  static Ref<T> Instance() { return m_instance; }

  void OnCreate() override {
    if (m_instance) {
      // Switched off too, or it would work beside the first until the end of the frame.
      Owner().SetActive(false);
      Owner().Destroy();
      return;
    }
    m_instance = static_cast<T*>(this);
    if (DontDestroy) Owner().KeepAcrossLoads();
  }

  bool DontDestroy = false;

 protected:
  Singleton_Mono() = default;

 private:
  static inline Ref<T> m_instance;
};

}  // namespace Quarrow
