// A line of notes, written one word to a step:
//
//   C5  F#4  Bb3    a note; A4 is 440 Hz        C4+E4+G4   a chord
//   -               holds the last one          .          a rest
//   (C5)            played softly               |          a bar line, which takes no step
#pragma once

#include <vector>

#include "engine/scene/value_type.h"

namespace Quarrow::Synth {

struct Note {
  int step = 0;
  int heldSteps = 1;
  float hertz = 0;
  float gain = 1;
};

struct Phrase {
  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place&) const { return source; }

  // Raises unless every bar line falls between bars of that many steps.
  void CheckBars(int stepsPerBar) const;

  Node source;
  std::vector<Note> notes;
  std::vector<int> barLines;  // The steps that they stand before.
  int steps = 0;
};

}  // namespace Quarrow::Synth
