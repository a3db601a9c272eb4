// A run of the scripted player through the shipped game, and its report: one JSON line for each
// battle, and a last one with the stored level and tutorial step, the count of logged errors and a
// hash of what happened. The monkey has one line of its sightings in place of the battles'. The
// game's log goes to standard error.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace Quarrow {

struct PlaytestOptions {
  std::uint64_t seed = 1;
  int battles = 1;       // At most: the run ends once the last shipped level is won.
  int monkeyFrames = 0;  // Above 0, the monkey plays in place of the scripted player.
  bool spends = true;
  std::string dataFolder{};   // A fresh temporary one, if empty.
  std::string shotsFolder{};  // Nothing is drawn, if empty.
};

// False when an error was logged. A game that stops making progress is logged as one.
bool RunPlaytest(const PlaytestOptions& options, std::ostream& report);

}  // namespace Quarrow
