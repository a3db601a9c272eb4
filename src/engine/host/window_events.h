// Turns SDL's mouse, touch and key events into the game's input.
#pragma once

#include "engine/input/input.h"

union SDL_Event;

namespace Quarrow {

// Events that the game has no use for are ignored. The sizes are the window's.
void PostToInput(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels, Input& input);

}  // namespace Quarrow
