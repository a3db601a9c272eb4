#include "view/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterViewComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
