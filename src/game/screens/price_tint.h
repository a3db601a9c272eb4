// How a button shows whether the player can pay its price.
#pragma once

#include "engine/ui/button.h"

namespace Quarrow {

// Greys the button's images and texts, or makes them white: their colours belong in their sprites.
void TintByPrice(const Button& button, int price, int funds);

}  // namespace Quarrow
