/*
 * Turns each layer of an instrument into samples and sums the layers into one note. PlayNote picks
 * an oscillator for the layer, and AddLayer runs it sample by sample under a moving pitch, an
 * envelope and a closing fade. Both oscillators are built from the layer and asked for
 * Next(hertz), so one template serves them. Their state lasts for one layer of one note, which
 * keeps notes independent of each other.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace Quarrow::Synth {
namespace {

constexpr float kTurn = 2 * kPi;
// Kept below half the sample rate, 22,050 Hz, near which the tangent in Noise grows without bound.
constexpr float kHighestHertz = 16'000;
constexpr float kDiedAway = 0.001f;      // What is left of a level after its time: -60 dB.
constexpr float kShortestFade = 0.005f;  // In seconds.

// A level that falls from 1, by the same factor with every sample.
class Decay {
 public:
  explicit Decay(float seconds) : mFactor(std::pow(kDiedAway, 1 / (seconds * kSampleRate))) {}

  // At a millionth, reached after twice the given time, the level drops to exactly 0, which also
  // lets Tone skip its second sine.
  float Next() { return mLevel = mLevel > kDiedAway * kDiedAway ? mLevel * mFactor : 0; }

 private:
  float mFactor;
  float mLevel = 1;
};

// A sine whose phase a second sine bends, which adds overtones.
class Tone {
 public:
  explicit Tone(const SoundLayer& layer) : mLayer(layer), mBrightness(layer.brightTime) {}

  float Next(float hertz) {
    const float depth = mLayer.bright * mBrightness.Next();
    const float bend = depth > 0 ? depth * std::sin(kTurn * mBenderPhase) : 0;
    const float sample = std::sin(kTurn * mPhase + bend);
    Advance(mPhase, hertz);
    Advance(mBenderPhase, hertz * mLayer.brightRatio);
    return sample;
  }

 private:
  static void Advance(float& phase, float hertz) {
    phase += hertz / kSampleRate;
    if (phase >= 1) phase -= std::floor(phase);
  }

  // Only referred to, so the layer must outlive the oscillator.
  const SoundLayer& mLayer;
  Decay mBrightness;
  float mPhase = 0;  // In turns.
  float mBenderPhase = 0;
};

// White noise through a state-variable band-pass, about as loud as a tone whatever the band.
class Noise {
 public:
  explicit Noise(const SoundLayer& layer) : mWidth(layer.noise) {}

  float Next(float hertz) {
    const float tuning = std::tan(kPi * hertz / kSampleRate);
    const float white = mGenerator.Range(-1.f, 1.f);
    // Both states must still hold the previous sample's values here. The division solves the
    // filter's feedback within the sample.
    const float band = (mBand + tuning * (white - mLow)) / (1 + tuning * (tuning + mWidth));
    mLow += 2 * tuning * band;
    mBand = 2 * band - mBand;
    return band * std::sqrt(mWidth / tuning);
  }

 private:
  float mWidth;
  Generator mGenerator;
  float mBand = 0;
  float mLow = 0;
};

template <class Oscillator>
void AddLayer(Samples& note, const SoundLayer& layer, float hertz, float heldSeconds) {
  const float rings = layer.attack + layer.decay;
  // With a release of 0 the layer rings out however briefly the note is held. Given attack 0.003,
  // decay 0.3 and release 0.1, a note held for 0.1 s ends at 0.2 s and fades over its last 0.1 s,
  // while one held for 0.25 s rings for its full 0.303 s.
  const bool damped = layer.release > 0 && heldSeconds + layer.release < rings;
  const float length = damped ? heldSeconds + layer.release : rings;
  const float fade = std::max(kShortestFade, damped ? layer.release : 0);
  const int count = SampleCount(length);
  if (count > Count(note)) note.resize(count);

  Oscillator oscillator(layer);
  Decay level(layer.decay);
  Decay glide(layer.glideTime);
  for (int i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    // The offset shrinks towards 0: a glide of 12 starts an octave high and slides to the note's
    // own pitch.
    float semitones = layer.glide * glide.Next();
    if (layer.vibrato != 0) semitones += layer.vibrato * std::sin(kTurn * layer.vibratoRate * time);
    const float pitch = std::min(hertz * layer.ratio * std::exp2(semitones / 12), kHighestHertz);
    // The level begins to fall only when the attack is over, as its Next is not called before.
    const float envelope = time < layer.attack ? SmoothRamp(time / layer.attack) : level.Next();
    note[i] += layer.gain * envelope * SmoothRamp((length - time) / fade) * oscillator.Next(pitch);
  }
}

}  // namespace

void SoundLayer::Describe(Schema<SoundLayer>& s) {
  s.Setting("ratio", &SoundLayer::ratio);
  s.Setting("gain", &SoundLayer::gain);
  s.Setting("noise", &SoundLayer::noise);
  s.Setting("attack", &SoundLayer::attack);
  s.Setting("decay", &SoundLayer::decay);
  s.Setting("release", &SoundLayer::release);
  s.Setting("glide", &SoundLayer::glide);
  s.Setting("glideTime", &SoundLayer::glideTime);
  s.Setting("vibrato", &SoundLayer::vibrato);
  s.Setting("vibratoRate", &SoundLayer::vibratoRate);
  s.Setting("bright", &SoundLayer::bright);
  s.Setting("brightRatio", &SoundLayer::brightRatio);
  s.Setting("brightTime", &SoundLayer::brightTime);
}

Instruments ReadInstruments(const Node& node) {
  Instruments instruments;
  for (const Node& entry : node.Entries()) {
    for (const SoundLayer& layer : instruments[entry.key] = ReadAs<Instrument>(entry)) {
      // A decay time of 0 would divide by zero in Decay, and a ratio of 0 in Noise.
      if (std::min({layer.ratio, layer.attack, layer.decay, layer.glideTime, layer.brightTime}) <=
          0) {
        entry.Fail("a layer's ratio and times must be above 0");
      }
    }
  }
  return instruments;
}

// Layers of different lengths start together, and the longest sets the note's length. Without
// layers the result is empty.
Samples PlayNote(const Instrument& instrument, float hertz, float heldSeconds) {
  Samples note;
  for (const SoundLayer& layer : instrument) {
    (layer.noise > 0 ? AddLayer<Noise> : AddLayer<Tone>)(note, layer, hertz, heldSeconds);
  }
  return note;
}

}  // namespace Quarrow::Synth
