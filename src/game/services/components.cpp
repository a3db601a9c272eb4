#include "game/services/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterServiceComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
