// The world fixture with the shipped game in it.
#pragma once

#include <cstdint>
#include <string>

#include "support/test_world.h"

namespace Quarrow {

// No frame has run when it is made, so a test can first store player state or write content.
class GameWorld : public TestWorld {
 public:
  explicit GameWorld(std::uint64_t seed = 1, std::string dataFolder = {});

  // Runs until the game scene has had its first frame.
  void Boot();
};

}  // namespace Quarrow
