#include "game/sound/sound_agent.h"

#include "engine/core/attempt.h"
#include "game/sound/volume_settings.h"

namespace Quarrow {

void SoundAgent::Describe(Schema<SoundAgent>& s) {
  s.Operation("SetAsMusicSource", &SoundAgent::SetAsMusicSource);
  s.Operation("SetSoundAsset", &SoundAgent::SetSoundAsset);
  s.Operation("Reset", &SoundAgent::Reset);
  s.Operation("Play", &SoundAgent::Play);
  s.Operation("PlayLoop", &SoundAgent::PlayLoop);
  s.Operation("StopSound", &SoundAgent::StopSound);
  s.Operation("Pause", &SoundAgent::Pause);
  s.Operation("Resume", &SoundAgent::Resume);
  s.Operation("Mute", &SoundAgent::Mute);
  s.Operation("ResumeVolume", &SoundAgent::ResumeVolume);
  s.Operation("UpdateVolume", &SoundAgent::UpdateVolume);
  s.Operation("ApplyVolumeSettings", &SoundAgent::ApplyVolumeSettings);
}

void SoundAgent::OnCreate() {
  mAudioSource = Owner().Get<AudioSource>();
  baseVolume = mAudioSource->volume;
  mAudioSource->playOnStart = false;
  ApplyVolumeSettings();
}

void SoundAgent::SetAsMusicSource(bool isMusic) {
  isMusicSource = isMusic;
  ApplyVolumeSettings();
}

void SoundAgent::SetSoundAsset(Asset<AudioClip> rClip) {
  Reset();
  mAudioSource->clip = std::move(rClip);
}

void SoundAgent::Reset() {
  mAudioSource->clip = {};
  mAudioSource->loop = false;
}

void SoundAgent::Play(float volumeMultiplier) {
  ApplyVolumeSettings();
  StopLooping();  // A loop left from the agent's last use would repeat this clip for ever.
  SetSourceVolume(baseVolume * volumeMultiplier);
  mAudioSource->loop = false;
  mAudioSource->Play();
}

void SoundAgent::PlayLoop(float volumeMultiplier) {
  Play(volumeMultiplier);
  if (mAudioSource->clip) loopWithDelayCoroutine = StartRoutine(PlayWithDelayedLoop());
}

void SoundAgent::StopSound() {
  mAudioSource->Stop();
  StopLooping();
  Reset();
}

void SoundAgent::Mute() {
  isMuted = true;
  SetSourceVolume(0);
}

void SoundAgent::ResumeVolume() {
  isMuted = false;
  ApplyVolumeSettings();
  SetSourceVolume(baseVolume);
}

void SoundAgent::UpdateVolume() {
  Attempt("更新音量出错: ", [this] {
    baseVolume = StoredVolume();
    SetSourceVolume(baseVolume);
  });
}

void SoundAgent::ApplyVolumeSettings() {
  Attempt("应用音量设置出错: ", [this] { baseVolume = StoredVolume(); });
}

float SoundAgent::StoredVolume() const {
  return isMusicSource ? StoredVolumeOr(kUnsetAgentMusicVolume, kMusicVolumeKey)
                       : StoredVolumeOr(kUnsetAgentSoundVolume, kSoundVolumeKey);
}

void SoundAgent::StopLooping() { StopRoutine(std::exchange(loopWithDelayCoroutine, {})); }

// The clip is heard on the host's clock whatever the time scale, so the wait follows the clip
// itself: the tune comes round once it has ended, at any battle speed and behind the pause page
// alike, and not while the agent is paused.
Routine SoundAgent::PlayWithDelayedLoop() {
  while (true) {
    // Asked every frame, since a pause or a stall moves the end, and only the mixer knows it.
    do {
      co_await NextFrame();
    } while (mAudioSource->ClipTimeLeft() > 0);
    // Each wait costs a frame at least, which would be heard as a stumble: none when there is none.
    if (loopDelaySeconds > 0) co_await RealSeconds(loopDelaySeconds);
    if (!mAudioSource || !mAudioSource->clip) break;
    mAudioSource->Play();
  }
  loopWithDelayCoroutine = {};
}

}  // namespace Quarrow
