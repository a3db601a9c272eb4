// Goes through the active objects of the scene, and has each renderer draw at the pose that
// interpolation and animators give it.
#pragma once

#include <vector>

#include "engine/graphics/overlay.h"
#include "engine/graphics/stage.h"

namespace Quarrow {

// Answers the running overlays, whose trees it leaves alone.
std::vector<Ref<Overlay>> WalkScene(Stage& stage);

}  // namespace Quarrow
