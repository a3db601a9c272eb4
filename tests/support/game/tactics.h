// What the scripted player makes of a battle: where to aim, which offer to take, what to mix. It
// has the judgement of someone who knows the game, and an unsteady hand.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/random.h"
#include "game/services/bullet_type.h"

namespace Quarrow {

class Tactics {
 public:
  // Its generator is its own, so that deciding never changes what the rules draw.
  explicit Tactics(std::uint64_t seed) : mWhim(seed) {}

  float ReactionTime();  // Seconds until the next look at the lane.

  // A point on the plane that the balls fly in; none while the lane is empty.
  std::optional<Vec3> AimPoint();

  // Whether to pay for other offers, in the hope of a step towards an evolved ball.
  static bool WantsReroll(std::span<const BulletType> offers);

  // These answer places in the list that they are given.
  int PickOffer(std::span<const BulletType> offers);
  std::pair<int, int> PickMix(std::span<const BulletType> sources);

 private:
  Generator mWhim;
};

}  // namespace Quarrow
