// Makes a mixer's voices heard through OpenAL. Nothing flows back, so the game runs the same
// without it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/host/audio_device.h"

namespace Quarrow {

class SoundOutput {
 public:
  // With no device it warns once, and stays silent.
  explicit SoundOutput(std::unique_ptr<AudioDevice> device = AudioDevice::OpenSpeakers());
  ~SoundOutput();

  void Follow(const Mixer& mixer);  // After each frame.

 private:
  // The OpenAL source that plays one voice.
  struct Channel {
    unsigned source = 0;
    bool paused = false;
    std::optional<double> fadeStart;  // On the host's clock, once the voice is gone.
  };

  void Open(const Voice& voice);
  unsigned BufferOf(const Asset<AudioClip>& clip);

  std::unique_ptr<AudioDevice> mDevice;
  std::map<std::uint64_t, Channel> mChannels;               // By voice.
  std::map<std::shared_ptr<AudioClip>, unsigned> mBuffers;  // Of the clips heard so far.
};

}  // namespace Quarrow
