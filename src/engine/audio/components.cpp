/*
 * Hands the concrete audio components to RegisterComponents in one call; Feedback is abstract and
 * isn't among them.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/feedback_player.h"

namespace Quarrow {

void RegisterAudioComponents() {
  RegisterComponents<AudioSource, FeedbackPlayer, AudioSourceFeedback, VibrationFeedback>();
}

}  // namespace Quarrow
