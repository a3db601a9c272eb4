// Plays clips: its own, which can be stopped, paused and looped, and any number of one-shots over
// that. Playback follows the host's clock, whatever the time scale, and ends when the source is
// disabled.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Quarrow {

class AudioSource final : public Component {
 public:
  static void Describe(Schema<AudioSource>& s);

  void Play();  // `clip` from its beginning; with no clip, silence.
  void Stop();  // The one-shots too.
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  bool IsPlaying() const;  // Anything at all; not while paused.

  // Real seconds until `clip` has played to its end at the present pitch; 0 once it has. A paused
  // clip keeps what it has left.
  float ClipTimeLeft() const;

  // A one-shot follows the source's volume, but keeps the pitch that it began with.
  void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1, float pitchScale = 1);
  void StopOneShots(const Asset<AudioClip>& shot);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip;
  float volume = 1;  // Heard within 0 to 1.
  float pitch = 1;   // 2 is twice as fast, and an octave higher.
  bool loop = false;
  bool playOnStart = true;  // Whenever it is enabled.

 private:
  void SetPaused(bool paused);
};

}  // namespace Quarrow
