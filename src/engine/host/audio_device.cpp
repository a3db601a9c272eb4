#include "engine/host/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/numbers.h"

namespace Quarrow {
namespace {

// Without a sound card the drivers fill standard error with their search for one. It is shut
// meanwhile, so that the player reads only our warning.
ALCdevice* OpenDefaultDeviceQuietly() {
  const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (kept < 0) return alcOpenDevice(nullptr);
  if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  return device;
}

}  // namespace

struct AudioDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : mHandles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
  if (mHandles->context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mHandles->context);
  }
  if (mHandles->device) alcCloseDevice(mHandles->device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() { return Open(false); }
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() { return Open(true); }

std::unique_ptr<AudioDevice> AudioDevice::Open(bool loopback) {
  // The limiter turns a pile of sounds down where it would clip. Nothing is placed in space, so the
  // filtering for headphones would only colour the sound.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  attributes.push_back(0);

  std::unique_ptr<AudioDevice> opened(new AudioDevice);
  auto& [device, context] = *opened->mHandles;
  device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDeviceQuietly();
  if (device) context = alcCreateContext(device, attributes.data());
  if (!context || !alcMakeContextCurrent(context)) return nullptr;
  return opened;
}

std::vector<float> AudioDevice::Listen(float seconds) {
  const int count = RoundToInt(seconds * kLoopbackRate);
  std::vector<float> samples(count);
  alcRenderSamplesSOFT(mHandles->device, samples.data(), count);
  return samples;
}

}  // namespace Quarrow
