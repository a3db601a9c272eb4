// The battle's speed and the pause page's halt. Both act on the time scale and leave the battle's
// status alone.
#pragma once

#include "game/services/singleton_mono.h"

namespace Quarrow {

class GameSpeedManager final : public Singleton_Mono<GameSpeedManager> {
 public:
  static constexpr int kTopSpeed = 3;

  int CurrentSpeed() const { return mCurrentSpeed; }
  void SetSpeed(int speed);  // Clamped to 1..kTopSpeed.
  void CycleSpeed();

  void PauseGame();  // A second call keeps the scale that the first one saved.
  void ResumeGame();

  void OnFirstFrame() override;

 private:
  int mCurrentSpeed = 1;
  float mSpeedBeforePause = 1;
};

}  // namespace Quarrow
