// An instrument is a few layers of tone or noise that sound together for each note. The settings
// are explained for designers in content/Sounds/Setup/Instruments.yaml.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "synth/samples.h"

namespace Quarrow::Synth {

// Times are in seconds, and pitch offsets in semitones.
struct SoundLayer {
  static void Describe(Schema<SoundLayer>& s);

  float ratio = 1;
  float gain = 1;
  float noise = 0;

  float attack = 0.003f;
  float decay = 0.3f;
  float release = 0;

  float glide = 0;
  float glideTime = 0.1f;
  float vibrato = 0;
  float vibratoRate = 6;

  float bright = 0;
  float brightRatio = 1;
  float brightTime = 1;
};

using Instrument = std::vector<SoundLayer>;
using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const Node& node);

// One note, from silence to silence. The same note always gives the same samples.
Samples PlayNote(const Instrument& instrument, float hertz, float heldSeconds);

}  // namespace Quarrow::Synth
