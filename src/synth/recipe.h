// A recipe says which instruments play which notes, and gives one finished sound. The settings are
// explained for designers in content/Sounds/README.md.
#pragma once

#include "engine/scene/node.h"
#include "synth/instrument.h"

namespace Quarrow::Synth {

// Raises a ContentError for a recipe that is malformed, silent, or so loud that it would clip.
Samples Render(const Node& recipe, const Instruments& instruments);

}  // namespace Quarrow::Synth
