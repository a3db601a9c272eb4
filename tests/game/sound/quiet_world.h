// A world of the game's components with nothing in its scene.
#pragma once

#include "support/game/game_world.h"
#include "support/tones.h"

namespace Quarrow {

struct QuietWorld : GameWorld {
  QuietWorld() {
    WriteContent("Scenes/Boot.yaml", "children:");
    Step();
  }
};

}  // namespace Quarrow
