#include "engine/host/sound_output.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

// OpenAL glides to a new gain but stops dead, with a click. So a voice that is cut off is first
// turned down, and stopped this much later.
constexpr double kFadeSeconds = 0.06;

// Leaves room for several sounds that strike in the same instant, too suddenly for the limiter.
constexpr float kHeadroom = 0.8f;

void Tune(ALuint source, const Voice& voice, float gain) {
  alSourcef(source, AL_GAIN, kHeadroom * gain);
  alSourcef(source, AL_PITCH, voice.Pitch());
  alSourcei(source, AL_LOOPING, voice.Loops());
}

}  // namespace

SoundOutput::SoundOutput(std::unique_ptr<AudioDevice> device) : mDevice(std::move(device)) {
  if (!mDevice) Log::Warning("No sound device could be opened; the game will be silent.");
}

SoundOutput::~SoundOutput() {
  for (const auto& [voice, channel] : mChannels) alDeleteSources(1, &channel.source);
  for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer);
}

void SoundOutput::Follow(const Mixer& mixer) {
  if (!mDevice) return;
  const double now = Time::Stopwatch();

  for (auto next = mChannels.begin(); next != mChannels.end();) {
    const auto entry = next++;
    Channel& channel = entry->second;
    const auto voice = std::ranges::find(mixer.Voices(), entry->first, &Voice::id);
    if (voice != mixer.Voices().end()) {
      Tune(channel.source, *voice, voice->Gain());
      if (std::exchange(channel.paused, voice->paused) != voice->paused) {
        (voice->paused ? alSourcePause : alSourcePlay)(channel.source);
      }
    } else if (!channel.fadeStart) {
      channel.fadeStart = now;
      alSourcef(channel.source, AL_GAIN, 0);
    } else if (now - *channel.fadeStart > kFadeSeconds) {
      alDeleteSources(1, &channel.source);
      mChannels.erase(entry);
    }
  }

  // A voice gets its channel, and its clip is read, only once there is something to hear.
  for (const Voice& voice : mixer.Voices()) {
    if (!voice.paused && voice.Gain() > 0 && !mChannels.contains(voice.id)) Open(voice);
  }
}

void SoundOutput::Open(const Voice& voice) {
  const ALuint buffer = BufferOf(voice.clip);
  ALuint source = 0;
  if (buffer != AL_NONE) alGenSources(1, &source);
  if (source == 0) return;

  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
  // One that is joined part of the way through glides up from silence in the next frame.
  Tune(source, voice, voice.position > 0 ? 0 : voice.Gain());
  alSourcePlay(source);
  mChannels[voice.id].source = source;
}

unsigned SoundOutput::BufferOf(const Asset<AudioClip>& clip) {
  const auto [entry, isNew] = mBuffers.try_emplace(clip.Shared(), AL_NONE);
  ALuint& buffer = entry->second;
  if (!isNew) return buffer;
  try {
    const std::vector<std::int16_t> samples = clip->ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
  } catch (const Error& failure) {
    Log::Error(failure.what());
  }
  return buffer;
}

}  // namespace Quarrow
