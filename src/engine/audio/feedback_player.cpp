/*
 * Passes a player's Play and Stop on to the feedbacks it gathered at creation. Sound feedbacks
 * turn these into one-shots on an AudioSource, which several may share, and a vibration feedback
 * adds to the Vibrator's count.
 */
#include "engine/audio/feedback_player.h"

#include "engine/audio/vibrator.h"

namespace Quarrow {

// Looks the name up in the description of the object's actual type. A setting of another kind is
// left unchanged, yet the answer is still true.
bool Feedback::SetProperty(std::string_view name, float value) {
  const Setting* setting = Type().description.FindSetting(name);
  // The kind must be checked before the cast, which treats the field as a float.
  if (setting && setting->type->kind == ValueType::Kind::Float) {
    *static_cast<float*>(setting->In(WholeOf(*this))) = value;
  }
  return setting != nullptr;
}

void FeedbackPlayer::Describe(Schema<FeedbackPlayer>& s) {
  s.Operation("Play", &FeedbackPlayer::Play);
  s.Operation("Stop", &FeedbackPlayer::Stop);
}

void FeedbackPlayer::Play() {
  for (const Ref<Feedback>& feedback : mFeedbacks) {
    if (feedback && feedback->IsRunning()) feedback->Play();
  }
}

// Unlike Play, this reaches feedbacks that aren't running.
void FeedbackPlayer::Stop() {
  for (const Ref<Feedback>& feedback : mFeedbacks) {
    if (feedback) feedback->Stop();
  }
}

void AudioSourceFeedback::Describe(Schema<AudioSourceFeedback>& s) {
  s.Setting("source", &AudioSourceFeedback::source).Tooltip("多个反馈可以共用同一个音源");
  s.Setting("clip", &AudioSourceFeedback::clip);
  s.Setting("volume", &AudioSourceFeedback::volume).Tooltip("占音源音量的比例").Range(0, 1);
  s.Setting("minPitch", &AudioSourceFeedback::minPitch).Range(0.1f, 3);
  s.Setting("maxPitch", &AudioSourceFeedback::maxPitch).Range(0.1f, 3);
}

// The drawn pitch multiplies the source's own: 1.2 on a source at 0.5 plays at 0.6.
void AudioSourceFeedback::Play() {
  if (source) source->PlayOneShot(clip, volume, mGenerator.Range(minPitch, maxPitch));
}

// Matches by clip, so it also ends the same clip begun by another feedback on this source.
void AudioSourceFeedback::Stop() {
  if (source) source->StopOneShots(clip);
}

void VibrationFeedback::Play() { Vibrator::Current().Vibrate(); }

}  // namespace Quarrow
