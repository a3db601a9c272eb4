// The sweep's cases: one value that a designer could enter for one setting, and the play after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "workbench/draft.h"

namespace Quarrow::Sweep {

// Who plays the battle: what the player's store holds when it starts. A row of the waves is played
// in its own level, a hero's row with that hero, and the talents' rows with every talent bought.
struct Setup {
  int level = 0;  // Counted from 0, as the store counts it.
  int hero = 0;
  bool everyTalent = false;

  std::string Text() const;  // Empty for a new player's: "level 4, hero 2, every talent".
  static Setup FromText(std::string_view text);
  bool operator==(const Setup&) const = default;
};

struct Case {
  Workbench::Mode mode = Workbench::Mode::Edit;
  // "scene" while editing, "menus" or "battle" while playing, or "table", which while playing is
  // changed a second into the battle. "template" is a template's file, written while editing.
  // "flood", while editing, floods the first level's waves in the wave table that is the subject.
  std::string where;
  // A component's class, of which the first live one is changed, a table, or a template.
  std::string subject;
  // Empty for the baseline, which changes nothing. Of a template, the component and its setting:
  // "Monster.center".
  std::string setting;
  // Within the setting's value: "/" and a list's index or a record's field. Of a template, the keys
  // of `children` from its top object to the component's, joined by " > ".
  std::string path;
  // As YAML; "~" is none, kLeftOut takes the field or setting out, and kTypedMark comes before a
  // text typed into a number's box.
  std::string value;
  Setup setup;

  std::string Line() const;  // One line of tab-separated fields, as a worker reads it.
  static Case FromLine(std::string_view line);
  // For people: "play battle ShootManager.length = -1", "edit table Excels/HeroInfoData
  // HeroInfoList/2/HpArray left out (hero 2)".
  std::string Name() const;
  bool IsBaseline() const { return setting.empty(); }
  // Past what the reader takes, or of great size: it is judged by how its steps compare, and may
  // hold more memory than another case.
  bool IsHeavy() const;
  // Minutes long under the sanitizers: a commit's share leaves it to the full run.
  bool IsLong() const { return where == "flood"; }
};

inline constexpr char kLeftOut[] = "<left out>";
// Before a text typed into a number's box, which is given to the setting as typed.
inline constexpr char kTypedMark[] = "typed ";

// The baselines first, one a place and one for each setup that a change is played with, then every
// change that the sweep makes on the current tree.
std::vector<Case> ListCases();

// What the sweep reports, as it is found.
struct Finding {
  // "slow", "memory", "raised", "still", "sanitizer", "crash", "freeze", "hero", "start",
  // "command", "unfought", "button", "typed", "reopen", "leftout"...
  std::string kind;
  std::string detail;
};

struct Outcome {
  bool refused = false;
  std::string refusal;  // The entry's first error.
  std::vector<Finding> findings;
  std::vector<std::string> figures;  // What a heavy case measured, for people: no finding.
};

// Plays one case in this process. `emit` is given each finding at once, since the next step may not
// return.
Outcome RunCase(const Case& c, const std::function<void(const Finding&)>& emit);

// While it lives, a thread times each frame and change that RunCase makes, watches the memory, and
// reports through `emit`. A step that runs past `kFreeze` ends the process, as memory over
// `kMostMemory` does. Every ten seconds in which steps began, it calls `alive`, so that a case
// that takes long is told from one that hangs.
class Watchdog {
 public:
  static constexpr double kSlowStep = 1;  // In seconds of the main thread's processor time.
  static constexpr double kFreeze = 20;
  static constexpr long kMostMemory = 1L << 30;       // In bytes.
  static constexpr long kMostHeavyMemory = 3L << 30;  // For a heavy case.

  Watchdog(std::function<void(const Finding&)> emit, std::function<void()> alive = {});
  ~Watchdog();

 private:
  struct State;
  State* mState;
};

}  // namespace Quarrow::Sweep
