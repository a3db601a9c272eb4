#include "tools/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterToolComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
