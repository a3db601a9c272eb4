#include "engine/graphics/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterGraphicsComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
