// A battle far busier than any level, which goes on unchanged for as long as it is stepped: what
// the benchmarks measure.
#pragma once

#include "engine/core/random.h"
#include "support/game/ball_world.h"

namespace Quarrow {

// Monsters of every ordinary kind, which neither walk nor die, fill the lane but for a corridor up
// its middle. Every other ball is plain, the rest run through all the types at level 3, and each is
// shot again as it comes back.
class BusyBattle : public BallWorld {
 public:
  static constexpr int kMostMonsters = 150;

  // Has run long enough for the pools to be full and the status effects to have taken hold.
  explicit BusyBattle(int balls, int monsters = kMostMonsters);

  void Frame(const std::function<void()>& draw = {});

  // Closes the HUD and stops aiming, so that a frame holds the balls' steps and little else.
  void LeaveOnlyTheBalls();

  std::int64_t DamageDealt() const;

 private:
  std::vector<Ref<Monster>> mMonsters;
  Generator mAim;
};

}  // namespace Quarrow
