// Lets the monkey loose on the shipped game, and watches what it does to it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "support/test_world.h"

namespace Quarrow {

// How often each screen, hero and tutorial step came up, by names such as "ChoosePanel/Mix",
// "hero 2" and "guide 7". "way out" counts the checks that the player was not stuck.
using Sightings = std::map<std::string, int>;

// The world has booted. Raises when screens are open together that must not be, when the player
// owes coins or diamonds, and when there is no way out of where the monkey has got to. The frames
// of finding that way are not counted. After the last level it begins again from the first.
Sightings RunMonkey(TestWorld& world, std::uint64_t seed, int frames,
                    const std::function<void()>& onFrame);

}  // namespace Quarrow
