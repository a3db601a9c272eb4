#include "engine/ui/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterUIComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
