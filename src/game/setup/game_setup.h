// Puts the game together, for whichever program hosts it.
#pragma once

#include <string>

#include "engine/host/warm_up.h"
#include "engine/scene/world.h"

namespace Quarrow {

// Registers every component of the game, and describes a world that boots the shipped content with
// the player's files in `dataFolder`.
WorldSetup SetUpGame(std::string dataFolder);

WarmUp GameWarmUp();

}  // namespace Quarrow
