#include "game/battle/components.h"

#include "engine/scene/component.h"

namespace Quarrow {

void RegisterBattleComponents() { RegisterComponents<>(); }

}  // namespace Quarrow
