/*
 * Registers the components of scene, physics, audio, graphics and UI through one call, so that a
 * host need not know each group.
 */
#include "engine/host/components.h"

#include "engine/audio/components.h"
#include "engine/graphics/components.h"
#include "engine/physics/components.h"
#include "engine/scene/enable_trigger.h"
#include "engine/ui/components.h"

namespace Quarrow {

void RegisterEngineComponents() {
  RegisterComponents<EnableTrigger>();
  RegisterPhysicsComponents();
  RegisterAudioComponents();
  RegisterGraphicsComponents();
  RegisterUIComponents();
}

}  // namespace Quarrow
