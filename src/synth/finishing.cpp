/*
 * Finishes synthesised sounds in place, measures them and turns them into 16-bit samples. AddRoom
 * lengthens a sound and TrimSilence shortens it, so FadeOut, which works back from the last
 * sample, belongs after both. ToSixteenBits needs its samples within -1 to 1.
 */
#include "synth/finishing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/maths.h"

namespace Quarrow::Synth {
namespace {

constexpr float kRumbleHertz = 30;
constexpr float kBassHertz = 200;

// Arithmetic on levels that have all but vanished is very slow, so they are taken for silence.
float Flushed(float level) { return std::abs(level) > 1e-12f ? level : 0; }

void HighPass(Samples& sound, float hertz) {
  // A running average follows the slow part of the sound, and subtracting it leaves the fast part.
  // This share is an approximation that holds for cutoffs far below the sample rate.
  const float share = 2 * kPi * hertz / kSampleRate;
  float low = 0;
  for (float& sample : sound) {
    low = Flushed(low + share * (sample - low));
    sample -= low;
  }
}

// Adds a train of echoes, each quieter and duller than the last.
void AddEchoes(Samples& wet, const Samples& dry, int delay) {
  constexpr float kFeedback = 0.72f;
  constexpr float kClearness = 0.45f;
  Samples line(delay);
  float dulled = 0;
  for (int i = 0, slot = 0; i < Count(dry); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
    dulled = Flushed(Lerp(dulled, line[slot], kClearness));
    line[slot] = dry[i] + kFeedback * dulled;
    wet[i] += dulled;
  }
}

// Smears echoes together without changing their colour.
void Diffuse(Samples& sound, int delay) {
  constexpr float kFeedback = 0.6f;
  Samples line(delay);
  for (int i = 0, slot = 0; i < Count(sound); ++i, slot = slot + 1 < delay ? slot + 1 : 0) {
    // The slot is read before it is overwritten, as it holds the value from one delay ago. Using
    // the same factor here and, negated, in the next line is what keeps each frequency at its
    // level.
    const float fed = Flushed(sound[i] + kFeedback * line[slot]);
    sound[i] = line[slot] - kFeedback * fed;
    line[slot] = fed;
  }
}

}  // namespace

void AddRoom(Samples& sound, float amount) {
  constexpr float kTailSeconds = 0.8f;
  // In samples, and prime, so that the echoes seldom coincide and ring.
  constexpr std::array kEchoDelays{1229, 1451, 1697, 1949};
  constexpr std::array kDiffusionDelays{197, 467};

  // The added silence gives the last echoes room to die away, and wet must be sized after it.
  sound.resize(sound.size() + SampleCount(kTailSeconds));
  Samples wet(sound.size());
  for (const int delay : kEchoDelays) AddEchoes(wet, sound, delay);
  for (const int delay : kDiffusionDelays) Diffuse(wet, delay);
  HighPass(wet, kBassHertz);
  for (int i = 0; i < Count(sound); ++i) sound[i] += wet[i] * amount / 2;
}

void RemoveRumble(Samples& sound) { HighPass(sound, kRumbleHertz); }

// A wholly silent sound has a peak of 0 and is trimmed to nothing.
void TrimSilence(Samples& sound) {
  const float silence = PeakOf(sound) * 0.003f;  // 50 dB down.
  while (!sound.empty() && std::abs(sound.back()) <= silence) sound.pop_back();
}

void FadeOut(Samples& sound, float seconds) {
  const int count = std::min(SampleCount(seconds), Count(sound));
  for (int i = 0; i < count; ++i) {
    sound[sound.size() - 1 - i] *= SmoothRamp(static_cast<float>(i) / static_cast<float>(count));
  }
}

float LoudnessOf(const Samples& sound) {
  constexpr int kWindow = kSampleRate / 10;
  Samples heard = sound;
  HighPass(heard, kBassHertz);
  double energy = 0, most = 0;
  for (int i = 0; i < Count(heard); ++i) {
    energy += heard[i] * heard[i];
    // Dropping the sample that leaves the window keeps the sum to the latest tenth of a second,
    // without adding it up anew.
    if (i >= kWindow) energy -= heard[i - kWindow] * heard[i - kWindow];
    most = std::max(most, energy);
  }
  // The sum is divided by a whole window even for a shorter sound, so a steady one half as long
  // reads about 3 dB lower. Silence gives minus infinity.
  return static_cast<float>(10 * std::log10(most / kWindow));
}

float PeakOf(const Samples& sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

std::vector<std::int16_t> ToSixteenBits(const Samples& sound) {
  std::vector<std::int16_t> whole(sound.size());
  std::ranges::transform(sound, whole.begin(), [](float sample) {
    return static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max());
  });
  return whole;
}

}  // namespace Quarrow::Synth
