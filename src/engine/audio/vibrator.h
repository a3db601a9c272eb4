// The device's vibration, which has one fixed length and strength. The game asks for it here, and a
// host whose device has a motor watches the count.
#pragma once

#include <cstdint>

#include "engine/scene/world.h"

namespace Quarrow {

class Vibrator final : public Service {
 public:
  static Vibrator& Current() { return World::Current().Get<Vibrator>(); }

  void Vibrate() { ++mRequestCount; }
  std::int64_t RequestCount() const { return mRequestCount; }  // Since the world began.

 private:
  std::int64_t mRequestCount = 0;
};

}  // namespace Quarrow
