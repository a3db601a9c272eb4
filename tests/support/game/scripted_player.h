// The one scripted player, for tests, benchmarks and screenshots. It reads the game's state to
// decide, but acts through the pointer alone. Each of its operations raises when the game does not
// let it go on: a button is missing or covered, a screen does not come, a battle stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "support/game/tactics.h"
#include "support/test_world.h"

namespace Quarrow {

struct BattleResult {
  int level = 0;  // From 0, like the hero.
  int hero = 0;
  bool won = false;
  int waves = 0;      // Cleared.
  float seconds = 0;  // Of game time, from the start to the decision, choices included.
};

class ScriptedPlayer {
 public:
  // The world has booted.
  ScriptedPlayer(TestWorld& world, std::uint64_t seed);

  // These two begin and end on the main screen.
  void VisitMenus();          // Follows the tutorial as far as the coins go, then spends the rest.
  BattleResult PlayBattle();  // From the start button to the rewards.

  // On hero levels, talents and rerolls. The tutorial's purchases are made anyway.
  bool spends = true;

  // For whoever watches. `onScreen` names a screen that has come to rest.
  std::function<void()> onFrame = [] {};
  std::function<void(std::string_view)> onScreen = [](std::string_view) {};

 private:
  void FollowTutorial();
  void Spend();
  void UpgradeHero(int heroIndex);
  void BuyTalent();

  void Fight();
  void Aim();
  void Choose();
  void Mix();

  void Wait(float seconds);
  void WaitFor(std::string_view path);
  void LookAt(std::string_view screen);
  void Tap(const Object& object);
  void Tap(std::string_view path);
  void LiftFinger();

  TestWorld& mWorld;
  Tactics mTactics;
};

}  // namespace Quarrow
