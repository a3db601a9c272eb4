#include "ui_effects/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterUIEffectComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
