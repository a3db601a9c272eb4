/*
 * Registers the audio manager, its agents, the volume controller and the feedback manager in one
 * call.
 */
#include "game/sound/components.h"

#include "game/sound/audio_mgr.h"
#include "game/sound/feedback_manager.h"
#include "game/sound/sound_volume_controller.h"

namespace Quarrow {

void RegisterSoundComponents() {
  RegisterComponents<AudioMgr, SoundAgent, SoundVolumeController, FeedbackManager>();
}

}  // namespace Quarrow
