/*
 * Turns a whole-number speed into the engine's time scale, and a pause into a scale of 0 that
 * resuming undoes.
 */
#include "game/battle/flow/game_speed_manager.h"

#include <algorithm>

#include "engine/scene/game_time.h"

namespace Quarrow {

void GameSpeedManager::SetSpeed(int speed) {
  mCurrentSpeed = std::clamp(speed, 1, kTopSpeed);
  Time::SetScale(static_cast<float>(mCurrentSpeed));
}

// With a top speed of 3, 3 % 3 + 1 = 1, so the fastest speed wraps to the slowest.
void GameSpeedManager::CycleSpeed() { SetSpeed(mCurrentSpeed % kTopSpeed + 1); }

void GameSpeedManager::PauseGame() {
  if (Time::Scale() > 0) mSpeedBeforePause = Time::Scale();
  Time::SetScale(0);
}

void GameSpeedManager::ResumeGame() {
  Time::SetScale(mSpeedBeforePause);
  mCurrentSpeed = RoundToInt(mSpeedBeforePause);
}

void GameSpeedManager::OnFirstFrame() { Time::SetScale(1); }

}  // namespace Quarrow
