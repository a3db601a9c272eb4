// Proves that a player is not stuck, whatever has happened so far.
#pragma once

#include <string>

#include "support/test_world.h"

namespace Quarrow {

// Taps its way from any screen to the start button, and begins a battle. Raises when it cannot get
// there, or when time stands still in that battle.
void FindTheWayToANewBattle(TestWorld& world);

std::string OpenScreens();  // In alphabetical order: "BeginPanel MainPanel".

// Whether they go together, and with the battle's status. For the one frame between going home and
// the reload, they do not.
bool ScreensAreInOrder();

}  // namespace Quarrow
