// What is sounding in a world, as plain data that moves with the host's clock. It is the same with
// and without a sound card; a host that has one makes these voices heard.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace Quarrow {

// One play of a clip.
struct Voice {
  float Gain() const;
  float Pitch() const;
  bool Loops() const { return !oneShot && source->loop; }

  std::uint64_t id = 0;  // Rising, and never reused.
  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  bool oneShot = false;
  float volumeScale = 1;
  float oneShotPitch = 1;
  double position = 0;  // Seconds into the clip.
  bool paused = false;
};

class Mixer final : public Service {
 public:
  // Past either limit the oldest one-shot gives way, so that a flurry of hits stays a patter. A
  // source's own clip is never cut.
  static constexpr int kMostOneShots = 24;
  static constexpr int kMostOneShotsOfAClip = 4;

  static Mixer& Current() { return World::Current().Get<Mixer>(); }

  // Oldest first. Their sources all exist, since a source that goes takes its voices along.
  const std::vector<Voice>& Voices() const { return mVoices; }

  void BeginFrame() override;

 private:
  friend class AudioSource;

  void Start(Voice voice);
  void StartOneShot(Voice voice);

  std::vector<Voice> mVoices;
  std::uint64_t mLastId = 0;
  double mClockReading = 0;  // When the positions were last moved on.
};

}  // namespace Quarrow
