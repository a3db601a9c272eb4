#include "engine/host/components.h"

#include "engine/audio/components.h"
#include "engine/graphics/components.h"
#include "engine/physics/components.h"
#include "engine/ui/components.h"

namespace Quarrow {

void RegisterEngineComponents() {
  RegisterPhysicsComponents();
  RegisterAudioComponents();
  RegisterGraphicsComponents();
  RegisterUIComponents();
}

}  // namespace Quarrow
