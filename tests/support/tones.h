// What the sound tests share: plain tones to play, and a view of what is sounding.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/resources.h"
#include "support/test_world.h"

namespace Quarrow {

// Writes a sine at half of full scale into the content, as the clip of that path.
inline Asset<AudioClip> WriteTone(TestWorld& world, const std::string& path, float seconds,
                                  float hertz = 440) {
  constexpr int kRate = 22'050;
  std::vector<std::int16_t> samples(RoundToInt(seconds * kRate));
  for (int i = 0; i < Count(samples); ++i) {
    samples[i] = static_cast<std::int16_t>(16'384 * std::sin(2.0 * kPi * hertz * i / kRate));
  }
  world.WriteContent(path + ".wav", EncodeWav(samples, kRate));
  return Resources::Load<AudioClip>(path);
}

inline const std::vector<Voice>& Voices() { return Mixer::Current().Voices(); }
inline const Voice& NewestVoice() { return At(Voices(), Count(Voices()) - 1); }

// The clips that can be heard, oldest first.
inline std::vector<std::string> Audible() {
  std::vector<std::string> paths;
  for (const Voice& voice : Voices()) {
    if (!voice.paused && voice.Gain() > 0) paths.push_back(voice.clip->resourcePath);
  }
  return paths;
}

// The clips that `act` sets sounding and that can be heard, oldest first.
inline std::vector<std::string> AudibleFrom(const std::function<void()>& act) {
  const std::uint64_t newest = Voices().empty() ? 0 : NewestVoice().id;
  act();
  std::vector<std::string> paths;
  for (const Voice& voice : Voices()) {
    if (voice.id > newest && !voice.paused && voice.Gain() > 0) {
      paths.push_back(voice.clip->resourcePath);
    }
  }
  return paths;
}

}  // namespace Quarrow
