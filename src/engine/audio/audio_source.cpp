/*
 * Turns each request into an edit of the voice list in the current world's Mixer, and keeps no
 * playing state of its own. A voice belongs to the source that it names, and its oneShot flag
 * tells a layered sound from the source's own clip. Mixer::BeginFrame then moves the positions on
 * and drops the voices that have ended, so the queries here read that list.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace Quarrow {

void AudioSource::Describe(Schema<AudioSource>& s) {
  s.Setting("clip", &AudioSource::clip);
  s.Setting("volume", &AudioSource::volume).Range(0, 1);
  s.Setting("pitch", &AudioSource::pitch).Range(0.1f, 3);
  s.Setting("loop", &AudioSource::loop);
  s.Setting("playOnStart", &AudioSource::playOnStart);
  s.Operation("Play", &AudioSource::Play);
  s.Operation("Stop", &AudioSource::Stop);
}

// Removing the source's own voice first means that it has at most one, and that a replay starts
// unpaused. One-shots sound on.
void AudioSource::Play() {
  if (!IsRunning()) return;
  Mixer& mixer = Mixer::Current();
  std::erase_if(mixer.mVoices, [this](const Voice& voice) {
    return voice.source.Get() == this && !voice.oneShot;
  });
  // With no clip, the old voice has still been removed.
  if (clip) mixer.Start({.source = this, .clip = clip});
}

void AudioSource::Stop() {
  std::erase_if(Mixer::Current().mVoices,
                [this](const Voice& voice) { return voice.source.Get() == this; });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Mixer::Current().Voices(), [this](const Voice& voice) {
    return voice.source.Get() == this && !voice.paused;
  });
}

// Position counts seconds of the clip, so dividing by pitch gives real seconds: 10 s long, at 4 s,
// pitch 2, leaves 3. Voice::Pitch never falls below 0.05, so the divisor is not zero. For a
// looping clip this is the rest of the present round.
float AudioSource::ClipTimeLeft() const {
  for (const Voice& voice : Mixer::Current().Voices()) {
    if (voice.source.Get() == this && !voice.oneShot) {
      return static_cast<float>((voice.clip->Length() - voice.position) / voice.Pitch());
    }
  }
  return 0;
}

// The pitch is multiplied out now, so later changes to the source's pitch don't reach this voice,
// while Voice::Gain reads its volume afresh.
void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale, float pitchScale) {
  if (!IsRunning() || !shot) return;
  Mixer::Current().StartOneShot({.source = this,
                                 .clip = shot,
                                 .oneShot = true,
                                 .volumeScale = volumeScale,
                                 .oneShotPitch = pitch * pitchScale});
}

// The source's own voice goes on even when it plays the same clip.
void AudioSource::StopOneShots(const Asset<AudioClip>& shot) {
  std::erase_if(Mixer::Current().mVoices, [&](const Voice& voice) {
    return voice.source.Get() == this && voice.oneShot && voice.clip == shot;
  });
}

// OnDisable has removed the voices, so enabling again starts the clip over and doesn't resume it.
void AudioSource::OnEnable() {
  if (playOnStart) Play();
}

// Marks only the voices that exist now; one started later isn't paused.
void AudioSource::SetPaused(bool paused) {
  for (Voice& voice : Mixer::Current().mVoices) {
    if (voice.source.Get() == this) voice.paused = paused;
  }
}

}  // namespace Quarrow
