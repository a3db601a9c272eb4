// Passes the game's vibration requests to the device's motor. Without one, nothing happens.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/vibrator.h"

namespace Quarrow {

class VibrationOutput {
 public:
  VibrationOutput();
  ~VibrationOutput();

  void Follow(const Vibrator& vibrator);  // After each frame.

 private:
  struct Motor;

  std::unique_ptr<Motor> mMotor;
  std::int64_t mRequestsSeen = 0;
  double mRestsUntil = 0;  // On the host's clock.
};

}  // namespace Quarrow
