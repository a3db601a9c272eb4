// One of the audio manager's pooled players: an audio source that follows a stored volume.
#pragma once

#include "engine/audio/audio_source.h"

namespace Quarrow {

class SoundAgent final : public Component {
 public:
  static void Describe(Schema<SoundAgent>& s);

  bool IsPlaying() const { return mAudioSource->IsPlaying(); }

  // A loop comes round once its clip has been heard to the end, so a paused agent may be looping
  // but not playing.
  bool IsLooping() const { return loopWithDelayCoroutine != RoutineId{}; }

  // Only a request of higher priority may cut this agent off.
  int Priority() const { return mPriority; }
  void SetPriority(int priority) { mPriority = priority; }

  void SetAsMusicSource(bool isMusic);
  void SetSoundAsset(Asset<AudioClip> rClip);
  void Reset();

  void Play(float volumeMultiplier);
  void PlayLoop(float volumeMultiplier);
  void StopSound();
  void Pause() { mAudioSource->Pause(); }
  void Resume() { mAudioSource->Resume(); }

  // Silent, playback going on, until the volume is resumed: plays in between stay silent too.
  void Mute();
  void ResumeVolume();
  void UpdateVolume();
  void ApplyVolumeSettings();  // Reads the setting; the source takes it at the next play.

  void OnCreate() override;

 private:
  float StoredVolume() const;
  void SetSourceVolume(float volume) { mAudioSource->volume = isMuted ? 0 : volume; }
  void StopLooping();
  Routine PlayWithDelayedLoop();

  Ref<AudioSource> mAudioSource;
  float baseVolume = 1;
  bool isMusicSource = false;
  bool isMuted = false;
  RoutineId loopWithDelayCoroutine{};
  float loopDelaySeconds = 0;
  int mPriority = 0;
};

}  // namespace Quarrow
