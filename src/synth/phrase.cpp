/*
 * Parses a written phrase into notes with a start, a length and a pitch, counting steps as it
 * reads, and later checks the bar lines it met against the recipe's bar length.
 */
#include "synth/phrase.h"

#include <cmath>
#include <sstream>

#include "engine/core/text.h"

namespace Quarrow::Synth {
namespace {

constexpr float kSoftGain = 0.5f;

// A letter's index in the table is its semitone above C. F#4 gives 4 * 12 + 5 + 1 = 54, three
// below A4's 57, so about 370 Hz.
std::optional<float> HertzOf(std::string_view name) {
  constexpr std::string_view kLettersBySemitone = "C D EF G A B";
  constexpr int kTuningNote = 4 * 12 + 9;
  constexpr float kTuningHertz = 440;

  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (name.size() != 2 && !sharp && !flat) return {};
  const std::size_t letter = kLettersBySemitone.find(name.front());
  const std::optional<int> octave = ParseInt(name.substr(name.size() - 1));
  if (letter == std::string_view::npos || !octave) return {};

  const int note = *octave * 12 + static_cast<int>(letter) + sharp - flat;
  return kTuningHertz * std::exp2(static_cast<float>(note - kTuningNote) / 12);
}

}  // namespace

void Phrase::ReadFrom(const Node& node, const Place&) {
  *this = {.source = node};
  std::istringstream words(node.Text());
  for (std::string word; words >> word;) {
    if (word == "|") {
      barLines.push_back(steps);
      continue;
    }
    if (word == "-") {
      // Extends the notes that end exactly here, so a whole chord is held, but a hold after a rest
      // changes nothing.
      for (Note& note : notes) note.heldSteps += note.step + note.heldSteps == steps;
    } else if (word != ".") {
      const bool soft = word.starts_with('(') && word.ends_with(')');
      for (const std::string& name : Split(soft ? word.substr(1, word.size() - 2) : word, '+')) {
        const std::optional<float> hertz = HertzOf(name);
        if (!hertz) node.Fail(Format("\"{0}\" is no note", word));
        notes.push_back({.step = steps, .hertz = *hertz, .gain = soft ? kSoftGain : 1});
      }
    }
    ++steps;
  }
}

void Phrase::CheckBars(int stepsPerBar) const {
  for (int bar = 0; bar < Count(barLines); ++bar) {
    // With 8 steps to a bar the lines must stand at 8, 16 and so on, so a line before the first
    // note fails.
    if (barLines[bar] != (bar + 1) * stepsPerBar) {
      source.Fail(Format("bar {0} does not have {1} steps", bar + 1, stepsPerBar));
    }
  }
}

}  // namespace Quarrow::Synth
