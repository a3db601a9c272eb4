#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

constexpr float kLowestPitch = 0.05f;  // At 0 or less, a voice would never end.
constexpr float kHighestPitch = 8;

// Among more one-shots than this, a new one is turned down so that the crowd grows no louder.
constexpr float kUncrowded = 5;

template <class Matches>
void MakeRoom(std::vector<Voice>& voices, int most, const Matches& matches) {
  if (std::ranges::count_if(voices, matches) >= most) {
    voices.erase(std::ranges::find_if(voices, matches));
  }
}

}  // namespace

float Voice::Gain() const { return Clamp01(Clamp01(source->volume) * volumeScale); }

float Voice::Pitch() const {
  const float asked = oneShot ? oneShotPitch : source->pitch;
  return asked > kLowestPitch ? std::min(asked, kHighestPitch) : kLowestPitch;
}

void Mixer::BeginFrame() {
  if (mVoices.empty()) return;
  const double now = Time::Stopwatch();
  const double elapsed = now - std::exchange(mClockReading, now);
  for (Voice& voice : mVoices) {
    if (voice.paused) continue;
    voice.position += elapsed * voice.Pitch();
    if (voice.Loops()) voice.position = std::fmod(voice.position, voice.clip->Length());
  }
  std::erase_if(mVoices, [](const Voice& voice) { return voice.position >= voice.clip->Length(); });
}

void Mixer::Start(Voice voice) {
  if (mVoices.empty()) mClockReading = Time::Stopwatch();
  voice.id = ++mLastId;
  mVoices.push_back(std::move(voice));
}

void Mixer::StartOneShot(Voice voice) {
  const auto crowd = static_cast<float>(std::ranges::count(mVoices, true, &Voice::oneShot));
  if (crowd > kUncrowded) voice.volumeScale *= std::sqrt(kUncrowded / crowd);

  // Copies that begin together add up to one loud sound, not to several.
  for (Voice& other : mVoices) {
    if (other.oneShot && other.position == 0 && other.clip == voice.clip &&
        other.source == voice.source && other.oneShotPitch == voice.oneShotPitch) {
      other.volumeScale = std::max(other.volumeScale, voice.volumeScale);
      return;
    }
  }
  MakeRoom(mVoices, kMostOneShotsOfAClip,
           [&](const Voice& other) { return other.oneShot && other.clip == voice.clip; });
  MakeRoom(mVoices, kMostOneShots, &Voice::oneShot);
  Start(std::move(voice));
}

}  // namespace Quarrow
