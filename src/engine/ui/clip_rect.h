// Cuts the graphics on its object and below it, and the pointer's reach, to the object's rectangle.
// It has no settings. The cut is upright on the screen, however the object is turned.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class ClipRect final : public Component {};

}  // namespace Quarrow
