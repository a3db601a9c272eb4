// What is done to a sound once its notes are mixed.
#pragma once

#include <cstdint>
#include <vector>

#include "synth/samples.h"

namespace Quarrow::Synth {

// The echoes of a small room, which lengthen the sound. `amount` is their share, from 0 to 1.
void AddRoom(Samples& sound, float amount);

// Takes out any offset, and the rumble that no phone can play.
void RemoveRumble(Samples& sound);

void TrimSilence(Samples& sound);  // From the end.
void FadeOut(Samples& sound, float seconds);

// Loudness is that of the loudest tenth of a second, in decibels from full scale, with the bass
// counting for less, as it does to the ear.
float LoudnessOf(const Samples& sound);
float PeakOf(const Samples& sound);

std::vector<std::int16_t> ToSixteenBits(const Samples& sound);  // Its peak must be at most 1.

}  // namespace Quarrow::Synth
