#include "engine/physics/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterPhysicsComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
