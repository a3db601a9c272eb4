#include "game/screens/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterScreenComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
