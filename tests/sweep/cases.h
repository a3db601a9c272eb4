// The sweep's cases: one value that a designer could enter for one setting, and the play after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "workbench/draft.h"

namespace Quarrow::Sweep {

struct Case {
  Workbench::Mode mode = Workbench::Mode::Edit;
  // "scene" while editing, "menus" or "battle" while playing, or "table", which while playing is
  // changed a second into the battle.
  std::string where;
  std::string subject;  // A component's class, of which the first live one is changed, or a table.
  std::string setting;  // Empty for the baseline, which changes nothing.
  std::string path;     // Within the setting's value: "/" and a list's index or a record's field.
  std::string value;    // As YAML; "~" is none.

  std::string Line() const;  // One line of tab-separated fields, as a worker reads it.
  static Case FromLine(std::string_view line);
  std::string Name() const;  // For people: "play battle ShootManager.length = -1".
  bool IsBaseline() const { return setting.empty(); }
};

// The baselines first, one a place, then every change that the sweep makes on the current tree.
std::vector<Case> ListCases();

// What the sweep reports, as it is found.
struct Finding {
  std::string kind;  // "frame", "memory", "raised", "still", "sanitizer", "crash", "freeze"...
  std::string detail;
};

struct Outcome {
  bool refused = false;
  std::string refusal;  // The entry's first error.
  std::vector<Finding> findings;
};

// Plays one case in this process. `emit` is given each finding at once, since the next step may not
// return.
Outcome RunCase(const Case& c, const std::function<void(const Finding&)>& emit);

// While it lives, a thread times each frame and change that RunCase makes, watches the memory, and
// reports through `emit`. A step that runs past `kFreeze` ends the process, as memory over
// `kMostMemory` does.
class Watchdog {
 public:
  static constexpr double kSlowStep = 1;  // In seconds of the main thread's processor time.
  static constexpr double kFreeze = 20;
  static constexpr long kMostMemory = 1L << 30;  // In bytes.

  explicit Watchdog(std::function<void(const Finding&)> emit);
  ~Watchdog();

 private:
  struct State;
  State* mState;
};

}  // namespace Quarrow::Sweep
