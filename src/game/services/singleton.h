// The base of a plain singleton that is made on first use. For a scene's, see singleton_mono.h.
#pragma once

#include <memory>

namespace Quarrow::Utils {

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      static_cast<Singleton&>(*_instance).Initialize();
    }
    return *_instance;
  }

 protected:
  virtual void Initialize() = 0;

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Quarrow::Utils
