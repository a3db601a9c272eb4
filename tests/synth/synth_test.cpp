/*
 * Renders short recipes on one sine instrument and checks the samples for length, pitch, silence
 * and peak, then checks that a faulty recipe throws an error that names its place.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "synth/finishing.h"
#include "synth/recipe.h"

namespace Quarrow::Synth {
namespace {

using namespace testing;

Samples Cook(std::string_view recipe) {
  const Node instruments = Node::Parse("Sine: [{decay: 1000, release: 0.01}]", "instruments");
  return Render(Node::Parse(recipe, "recipe"), ReadInstruments(instruments));
}

TEST(Synth, PlaysItsNotesInTuneInTimeAndAtTheLoudnessAskedFor) {
  // Two bars of three half-second steps last 3 seconds: A5 is held for two steps, the step from
  // 1.0 s is silent, and C#6 starts at 1.5 s.
  const Samples sound = Cook(R"({loudness: -20, step: 0.5, stepsPerBar: 3, loopBars: 2,
                                 tracks: [{instrument: Sine, notes: "A5 - . | C#6"}]})");
  ASSERT_EQ(Count(sound), 3 * kSampleRate);
  const auto hertzAt = [&](float seconds) {
    int rises = 0;
    for (int i = SampleCount(seconds); i < SampleCount(seconds + 0.25f); ++i) {
      // The level lies just below zero so that silence counts no rises. Over a quarter second, one
      // rise more or less moves the result by 4 Hz, hence the tolerance below.
      rises += sound[i] < -0.001f && sound[i + 1] >= -0.001f;
    }
    return 4 * rises;
  };
  EXPECT_NEAR(hertzAt(0.7f), 880, 4);
  EXPECT_EQ(hertzAt(1.2f), 0);
  EXPECT_NEAR(hertzAt(1.6f), 1109, 4);
  // -20 dB is a ratio of 0.1, and a sine peaks at √2 times its RMS: about 0.141.
  EXPECT_NEAR(PeakOf(sound), 0.1 * std::sqrt(2), 0.01);
}

TEST(Synth, AFaultyRecipeIsAnErrorWithItsPlace) {
  const std::pair<const char*, const char*> kCases[] = {
      {"tracks: [{instrument: Sine, notes: H4}]", "\"H4\" is no note"},
      {"tracks: [{instrument: Kazoo, notes: C4}]", "no instrument \"Kazoo\""},
      {"tracks: [{instrument: Sine, notes: C4 . | C4}]", "bar 1 does not have 8 steps"},
      {"tracks: [{instrument: Sine, notes: C4, at: [0]}]", "counted from 1"},
      {"tracks: [{instrument: Sine, notes: .}]", "no sound"},
      {"{loudness: 0, tracks: [{instrument: Sine, notes: C4}]}", "would clip"}};
  for (const auto& [recipe, complaint] : kCases) {
    EXPECT_THAT([&] { Cook(recipe); },
                ThrowsMessage<ContentError>(AllOf(StartsWith("recipe:1: "), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace Quarrow::Synth
