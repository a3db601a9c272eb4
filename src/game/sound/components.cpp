#include "game/sound/components.h"

#include "game/sound/feedback_manager.h"

namespace Quarrow {

void RegisterSoundComponents() { RegisterComponents<FeedbackManager>(); }

}  // namespace Quarrow
