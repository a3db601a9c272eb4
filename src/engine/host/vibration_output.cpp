/*
 * Compares the vibrator's running count of requests with the last one seen, and plays a short
 * pulse when it has grown.
 */
#include "engine/host/vibration_output.h"

#include <SDL.h>

#include <utility>

#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kStrength = 0.6f;
constexpr Uint32 kPulseMilliseconds = 35;

// Requests that come sooner after a pulse are dropped, so that a busy battle taps and never drones.
constexpr double kSecondsBetweenPulses = 0.12;

}  // namespace

struct VibrationOutput::Motor {
  Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    // Keeps the first device that can rumble and closes those that cannot. If none can, haptic
    // stays null and Follow plays nothing.
    for (int index = 0; started && !haptic && index < SDL_NumHaptics(); ++index) {
      haptic = SDL_HapticOpen(index);
      if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(std::exchange(haptic, nullptr));
      }
    }
  }

  ~Motor() {
    if (haptic) SDL_HapticClose(haptic);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool started;
  SDL_Haptic* haptic = nullptr;
};

VibrationOutput::VibrationOutput() : mMotor(std::make_unique<Motor>()) {}
VibrationOutput::~VibrationOutput() = default;

void VibrationOutput::Follow(const Vibrator& vibrator) {
  // The count is taken over even when no pulse follows, so dropped requests are not played late.
  // Several in one frame make a single pulse.
  const bool asked =
      std::exchange(mRequestsSeen, vibrator.RequestCount()) < vibrator.RequestCount();
  if (!asked || !mMotor->haptic || Time::Stopwatch() < mRestsUntil) return;
  mRestsUntil = Time::Stopwatch() + kSecondsBetweenPulses;
  SDL_HapticRumblePlay(mMotor->haptic, kStrength, kPulseMilliseconds);
}

}  // namespace Quarrow
