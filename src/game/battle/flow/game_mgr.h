// The course of a battle: its status, its start, and its end in defeat or victory. The game scene
// is loaded afresh after every battle, so each one begins with new managers.
#pragma once

#include <functional>
#include <string_view>

#include "game/battle/flow/battle_hud.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

enum class EGameStatus {
  None = 0,  // The menus.
  Gaming = 1,
  Pause = 2,  // The choice between waves. Time runs on; the battle's steps idle.
  Fail = 3,
  Complete = 4,
};

class GameMgr final : public Singleton_Mono<GameMgr> {
 public:
  // Whether there is a manager and its status is Gaming: the test of every battle step.
  static bool IsGaming();

  EGameStatus CurStatus() const { return mCurStatus; }
  void SetCurStatus(EGameStatus status) { mCurStatus = status; }

  // Null while no HUD is open; the battle goes on without one. Good for the rest of the frame.
  BattleHud* GamingPanel();

  // Sets the battle up whole, or, when something it needs is missing or does not load, leaves a
  // level with nothing in it, whose pause page leads home, and logs one error that names it.
  void GameStart();

  // Whatever the status was. A hero who fell during the pause loses the battle as it resumes.
  void GameChangePause(bool rIsPause);

  // Both act only while Gaming, so the first to come decides the battle.
  void GameFail();
  void GameComplete();

  // Slows time to a halt, holds it there for a moment, restores it and runs `rAction`.
  Routine SlowMotionToUI(std::function<void()> rAction);
  Routine DelayToDo(float rTime, std::function<void()> rAction);

  void OnFirstFrame() override;

 private:
  bool SetUpBattle();  // Whether the battle can be played.
  void Finish(EGameStatus outcome, std::string_view endScreen);
  float SecondsPlayed() const;

  EGameStatus mCurStatus = EGameStatus::None;
  double mGameStartTime = 0;  // On the host's stopwatch, which a change of the calendar leaves be.
  Ref<BattleHud> mGamingPanel;
};

}  // namespace Quarrow
