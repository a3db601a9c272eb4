#include "engine/audio/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterAudioComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
