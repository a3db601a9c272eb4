/*
 * Renders a recipe into one finished sound. AddTrack plays a track's notes and MixIn sums them at
 * their start times; Render then treats the whole mix, gives it its final length and scales it to
 * the loudness asked for. Scaling comes last, because room, filter and fades all change the
 * loudness that it measures.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/text.h"
#include "synth/finishing.h"
#include "synth/phrase.h"

namespace Quarrow::Synth {
namespace {

constexpr float kEndFadeSeconds = 0.01f;

// Music is started anew on a frame, a few milliseconds late. It therefore ends on a short breath,
// in which that gap cannot be heard.
constexpr float kBreathSeconds = 0.12f;

struct Track {
  static void Describe(Schema<Track>& s) {
    s.Setting("instrument", &Track::instrument);
    s.Setting("gain", &Track::gain);
    s.Setting("at", &Track::at);
    s.Setting("repeat", &Track::repeat);
    s.Setting("notes", &Track::phrase);
  }

  std::string instrument;
  float gain = 1;
  std::vector<int> at{1};  // Bars, counted from 1.
  int repeat = 1;
  Phrase phrase;
};

struct Recipe {
  static void Describe(Schema<Recipe>& s) {
    s.Setting("loudness", &Recipe::loudness);
    s.Setting("room", &Recipe::room);
    s.Setting("step", &Recipe::step);
    s.Setting("stepsPerBar", &Recipe::stepsPerBar);
    s.Setting("loopBars", &Recipe::loopBars);
    s.Setting("tracks", &Recipe::tracks);
  }

  float SecondsOf(int steps) const { return step * static_cast<float>(steps); }

  float loudness = -20;
  float room = 0;
  float step = 0.05f;
  int stepsPerBar = 8;
  int loopBars = 0;
  std::vector<Track> tracks;
};

// Overlapping notes add up. The mix grows when a note ends beyond it, so tracks may come in any
// order.
void MixIn(Samples& mix, const Samples& note, int start, float gain) {
  mix.resize(std::max(mix.size(), start + note.size()));
  for (int i = 0; i < Count(note); ++i) mix[start + i] += gain * note[i];
}

void AddTrack(Samples& mix, const Recipe& recipe, const Track& track, const Instruments& all) {
  const Phrase& phrase = track.phrase;
  const auto instrument = all.find(track.instrument);
  if (instrument == all.end()) {
    phrase.source.Fail(Format("there is no instrument \"{0}\"", track.instrument));
  }
  phrase.CheckBars(recipe.stepsPerBar);

  std::map<std::pair<float, int>, Samples> played;  // By pitch and length: tunes repeat themselves.
  for (const Note& note : phrase.notes) {
    // Stored before any gain is applied, so that soft and loud notes of one pitch and length share
    // their samples.
    Samples& samples = played[{note.hertz, note.heldSteps}];
    if (samples.empty()) {
      samples = PlayNote(instrument->second, note.hertz, recipe.SecondsOf(note.heldSteps));
    }
    for (const int bar : track.at) {
      if (bar < 1) phrase.source.Fail("bars are counted from 1");
      for (int round = 0; round < track.repeat; ++round) {
        // Counted from the start of the sound, so rounding to samples does not build up. With 8
        // steps to a bar, bar 3, the second round of a 16-step phrase and note step 4 give 16 + 16
        // + 4 = 36, or 1.8 s at 0.05 s a step.
        const int step = (bar - 1) * recipe.stepsPerBar + round * phrase.steps + note.step;
        MixIn(mix, samples, SampleCount(recipe.SecondsOf(step)), track.gain * note.gain);
      }
    }
  }
}

}  // namespace

Samples Render(const Node& node, const Instruments& instruments) {
  const auto recipe = ReadAs<Recipe>(node);
  if (recipe.step <= 0 || recipe.stepsPerBar <= 0) node.Fail("steps and bars must have a length");

  Samples sound;
  for (const Track& track : recipe.tracks) AddTrack(sound, recipe, track, instruments);
  if (recipe.room > 0) AddRoom(sound, recipe.room);
  RemoveRumble(sound);
  if (recipe.loopBars > 0) {
    // A loop has its exact length in bars: notes and echoes that ring beyond it are cut, and a
    // shorter mix is filled up with silence.
    sound.resize(SampleCount(recipe.SecondsOf(recipe.loopBars * recipe.stepsPerBar)));
    FadeOut(sound, kBreathSeconds);
  } else {
    TrimSilence(sound);
    FadeOut(sound, kEndFadeSeconds);
  }

  const float peak = PeakOf(sound);
  // Checked before the loudness is used, since silence has no finite level in decibels to scale
  // from.
  if (peak == 0) node.Fail("the recipe makes no sound");
  // Raising -26 dB to -20 takes a gain of about 2, so a peak of 0.4 ends near 0.8, while a peak of
  // 0.6 would pass full scale and fail.
  const float gain = std::pow(10.f, (recipe.loudness - LoudnessOf(sound)) / 20);
  if (peak * gain > 1) node.Fail("the sound would clip; lower its loudness");
  for (float& sample : sound) sample *= gain;
  return sound;
}

}  // namespace Quarrow::Synth
