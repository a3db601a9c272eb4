#include "game/sound/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterSoundComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
