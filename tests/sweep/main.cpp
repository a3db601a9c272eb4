// quarrow-sweep: enters, through the workbench's own path, the values that overrun or empty a
// setting, and plays a battle after each. Every setting of every component that is live while
// editing, on the menus and in a battle, and every field of every row of the tables that the
// workbench edits, gets 0, -1, both ends of an int and the texts one past them, ±2147483648 and
// ±1e30, as fits its type, and the empty text, the empty list, a list without its last entry or no
// reference. Each field of each row is also left out, as a row given as text without it, and each
// required setting that a template's file gives is left out of that file. Every whole or real
// number of the components, and of the first row of each table, is also typed as a designer's
// fingers could type it: 2.5, 1e2, 7x, abc, 99999999999, 1e400 and nan, each given to the setting
// as the one text that its box holds. A row is played by whom it concerns: a wave in its level, a
// hero's row with that hero chosen, a talent's with every talent bought. While editing, the change
// is kept and the battle is the next world's; while playing, it is made on the menus, or a second
// into the battle for what only a battle holds and for the tables, and that battle plays on; a
// running battle keeps the waves it began with, so only the first level's are tried while playing.
// It plays for 20 s of game time, with the scripted player's aim and its pick of the offers, so
// that a wave falls and a choice comes; then every command of the workbench runs, each followed by
// a frame; then the player goes home by the battle's buttons, pressing the choice's and the battle
// screen's on the way, and with coins and diamonds enough for every price presses every button of
// the main screen, of each hero's page and of the talents, and the upgrade of the case's own hero
// until it is at the top of its table. At each choice in the play, the reroll is tried first.
//
// A few heavy cases come once each: each table's rows copied past what the reader takes of a file;
// a row typed as text with 100,000 keys, whose cost per key is measured against a row of 1,000;
// and the first level flooded to every limit, 30 waves of 1,000 monsters that cannot fall at the
// fastest rows, with a hero that outlasts them, played until every wave has come and then home,
// every frame of it timed.
//
// A case is reported for a frame, change or command over 1 s of processor time, memory over 1 GB,
// a sanitizer's report or a crash, an exception that a frame, a button, the change or a command let
// out, a start that raises or leaves the battle running without its screen, a hero at 0 health or
// less in a running battle or with a maximum of 0 or less, a level passed without a fight (waves
// counted cleared with no monster fallen, or a wave gone by with no monster), and a battle that
// stands still for the last 5 s with no error logged, or while errors still come. After a change
// that was taken, it is also reported when the next world cannot read what the workbench kept, when
// the battle leaves out part of a row, and when a typed number is taken as another or refused
// other than with one error that names the setting and the text. A heavy case is not held to 1 s:
// its many keys may cost at most 10 times as much per key as the few, and no frame of the flood or
// of its way home may cost 30 times what a frame with the lane full does. What they measured is
// printed, as figures. A refused change is no finding: the battle after it must be sound all the
// same, and no command runs after it, nor are the screens pressed.
//
// Since a freeze or a sanitizer's report ends a process, the cases run in workers, a batch each,
// and a worker that dies is followed by another for the rest of its batch. Each worker has a
// watchdog thread, which reports a slow step while it runs and ends the worker after 20 s of it or
// at 1 GB, and which tells the sweep every ten seconds that steps still come. The baselines run
// first, with no change: three, one for each place, and one for each setup that a chosen change is
// played with. Each must play a battle that moves and lasts, or the sweep could tell nothing, and
// it stops.
//
// usage: quarrow-sweep [--share K/N|commit/N] [--mode edit|play] [--only REGEX] [--known FILE]
//                      [--jobs N] [--list]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sweep/cases.h"

extern char** environ;

namespace Quarrow::Sweep {
namespace {

constexpr int kBatch = 16;
constexpr int kProgress = 1000;  // Cases between two lines that tell how far the sweep is.
constexpr int kSilence = 120;    // Seconds without a word from a worker, after which it is ended.

// ---- A worker: reads "index<TAB>case" lines until the end, and answers on `out`.

std::atomic<int> gCurrent{-1};
int gOut = -1;

void Say(std::string line) {
  std::ranges::replace(line, '\n', ' ');
  line.resize(std::min<std::size_t>(line.size(), 2000));
  line += '\n';
  [[maybe_unused]] const ssize_t written = write(gOut, line.data(), line.size());
}

int RunWorker() {
  // The game's own output goes to the log; this answer has a stream to itself.
  gOut = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  const auto emit = [](const Finding& finding) {
    Say(Format("finding\t{0}\t{1}\t{2}", gCurrent.load(), finding.kind, finding.detail));
  };
  Watchdog watchdog(emit, [] { Say(Format("alive\t{0}", gCurrent.load())); });
  std::string line;
  std::vector<std::pair<int, Case>> batch;
  while (std::getline(std::cin, line)) {
    const auto tab = line.find('\t');
    batch.emplace_back(*ParseInt(line.substr(0, tab)), Case::FromLine(line.substr(tab + 1)));
  }
  for (const auto& [index, c] : batch) {
    gCurrent = index;
    Say(Format("begin\t{0}", index));
    Outcome outcome;
    try {
      outcome = RunCase(c, [](const Finding&) {});
    } catch (const std::exception& failure) {
      outcome.findings.push_back({"escaped", failure.what()});
    }
    for (const Finding& finding : outcome.findings) emit(finding);
    for (const std::string& figure : outcome.figures)
      Say(Format("figure\t{0}\t{1}", index, figure));
    Say(Format("done\t{0}\t{1}\t{2}", index, outcome.refused ? "refused" : "accepted",
               outcome.refusal));
  }
  return EXIT_SUCCESS;
}

// ---- The parent: hands out batches, and keeps the results.

struct Result {
  bool done = false;
  bool refused = false;
  std::string refusal;
  std::vector<Finding> findings;
  std::vector<std::string> figures;
};

class Sweep {
 public:
  Sweep(std::vector<Case> cases, std::set<std::string> known)
      : mCases(std::move(cases)), mResults(mCases.size()), mKnown(std::move(known)) {}

  // Answers whether every case was run.
  void Run(const std::vector<int>& indices, int jobs) {
    mQueue.assign(indices.begin(), indices.end());
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job) threads.emplace_back([this] { Serve(); });
    for (std::thread& thread : threads) thread.join();
  }

  const Result& ResultOf(int index) const { return mResults[index]; }
  const Case& CaseOf(int index) const { return mCases[index]; }
  bool IsKnown(int index, const Finding& finding) const {
    return mKnown.contains(KnownLine(index, finding));
  }
  std::string KnownLine(int index, const Finding& finding) const {
    return finding.kind + "\t" + mCases[index].Name();
  }

 private:
  void Serve() {
    for (;;) {
      std::vector<int> batch;
      {
        const std::scoped_lock lock(mMutex);
        // A heavy case has a worker to itself, since the memory that it took stays with the
        // worker after it.
        while (!mQueue.empty() && Count(batch) < kBatch) {
          const bool heavy = mCases[mQueue.front()].IsHeavy();
          if (heavy && !batch.empty()) break;
          batch.push_back(mQueue.front());
          mQueue.pop_front();
          if (heavy) break;
        }
      }
      if (batch.empty()) return;
      RunBatch(batch);
    }
  }

  void Record(int index, Finding finding) {
    const std::scoped_lock lock(mMutex);
    Result& result = mResults[index];
    if (std::ranges::any_of(result.findings, [&](const Finding& had) {
          return had.kind == finding.kind && had.detail == finding.detail;
        })) {
      return;
    }
    std::cout << (IsKnown(index, finding) ? "known  " : "FOUND  ") << finding.kind << "  "
              << mCases[index].Name() << "  —  " << finding.detail << std::endl;
    result.findings.push_back(std::move(finding));
  }

  // Runs the batch in one worker, and then the rest of it in another if that one dies.
  void RunBatch(std::vector<int> batch) {
    while (!batch.empty()) {
      const std::set<int> begun = RunWorker(batch);
      std::erase_if(batch, [&](int index) { return begun.contains(index); });
    }
  }

  // Answers the cases that the worker began.
  std::set<int> RunWorker(const std::vector<int>& batch) {
    int toWorker[2], fromWorker[2];
    if (pipe2(toWorker, O_CLOEXEC) != 0 || pipe2(fromWorker, O_CLOEXEC) != 0) {
      throw Error("No pipe for a worker");
    }
    char errorsName[] = "/tmp/quarrow-sweep-XXXXXX";
    const int errors = mkstemp(errorsName);
    unlink(errorsName);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toWorker[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromWorker[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    char program[] = "/proc/self/exe";
    char flag[] = "--worker";
    char* arguments[] = {program, flag, nullptr};
    pid_t worker = 0;
    const int spawned = posix_spawn(&worker, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toWorker[0]);
    close(fromWorker[1]);
    if (spawned != 0) throw Error("No worker could be started");

    std::string lines;
    for (const int index : batch) lines += ToText(index) + "\t" + mCases[index].Line() + "\n";
    for (std::size_t at = 0; at < lines.size();) {
      const ssize_t written = write(toWorker[1], lines.data() + at, lines.size() - at);
      if (written <= 0) break;
      at += written;
    }
    close(toWorker[1]);

    std::set<int> begun;
    int current = -1;
    std::string pending;
    bool silent = false;
    for (;;) {
      pollfd wait{fromWorker[0], POLLIN, 0};
      if (poll(&wait, 1, kSilence * 1000) == 0) {
        silent = true;
        kill(worker, SIGKILL);
      }
      char buffer[4096];
      const ssize_t got = read(fromWorker[0], buffer, sizeof buffer);
      if (got <= 0) break;
      pending.append(buffer, got);
      for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        Hear(pending.substr(0, end), begun, current);
        pending.erase(0, end + 1);
      }
    }
    close(fromWorker[0]);
    int status = 0;
    waitpid(worker, &status, 0);

    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (current < 0 && !clean) {
      // It ended before its first case, which is then blamed, so that the rest go on.
      Record(batch.front(), Died(errors, status));
      MarkDone(batch.front());
      begun.insert(batch.front());
    } else if (current >= 0 && !mResults[current].done) {
      // The worker ended in the middle of a case.
      if (silent) {
        Record(current, {"freeze", Format("no word for {0} s", kSilence)});
      } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 3)) {
        Record(current, Died(errors, status));
      }
      MarkDone(current);
    } else if (!clean && !batch.empty()) {
      Record(batch.back(), Died(errors, status));  // Once all was done, as the leaks are found.
    }
    close(errors);
    return begun;
  }

  void MarkDone(int index) {
    const std::scoped_lock lock(mMutex);
    mResults[index].done = true;
  }

  void Hear(const std::string& line, std::set<int>& begun, int& current) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() < 2) return;
    const int index = ParseInt(fields[1]).value_or(-1);
    if (index < 0 || index >= Count(mCases)) return;
    if (fields[0] == "begin") {
      begun.insert(index);
      current = index;
    } else if (fields[0] == "finding" && fields.size() >= 4) {
      Record(index, {fields[2], fields[3]});
    } else if (fields[0] == "figure" && fields.size() >= 3) {
      const std::scoped_lock lock(mMutex);
      mResults[index].figures.push_back(fields[2]);
    } else if (fields[0] == "done" && fields.size() >= 4) {
      const std::scoped_lock lock(mMutex);
      Result& result = mResults[index];
      result.done = true;
      result.refused = fields[2] == "refused";
      result.refusal = fields[3];
      if (++mDone % kProgress == 0) std::cout << "… " << mDone << " cases done" << std::endl;
    }
  }

  // What the worker's errors say of its end.
  static Finding Died(int errors, int status) {
    std::string text;
    char buffer[65536];
    for (off_t at = 0;; at += sizeof buffer) {
      const ssize_t got = pread(errors, buffer, sizeof buffer, at);
      if (got <= 0) break;
      text.append(buffer, got);
    }
    static const std::regex kReport(R"((SUMMARY: \w+Sanitizer.*|[^\n]*runtime error: .*))");
    std::smatch report;
    if (std::regex_search(text, report, kReport)) {
      return {"sanitizer", std::regex_replace(report.str(), std::regex(R"((\.\./)+)"), "")};
    }
    return {"crash", WIFSIGNALED(status) ? Format("signal {0}", WTERMSIG(status))
                                         : Format("exit status {0}", WEXITSTATUS(status))};
  }

  std::vector<Case> mCases;
  std::vector<Result> mResults;
  std::set<std::string> mKnown;
  std::deque<int> mQueue;
  int mDone = 0;
  std::mutex mMutex;
};

// The commit that the program's sources are checked out at, or nothing outside a checkout.
std::optional<std::string> Commit() {
  const std::string command =
      Format("git -C '{0}' rev-parse HEAD 2>/dev/null", QUARROW_SWEEP_SOURCE_DIR);
  FILE* git = popen(command.c_str(), "r");
  if (!git) return {};
  char text[64] = {};
  const bool read = std::fgets(text, sizeof text, git) != nullptr;
  const int status = pclose(git);
  std::string commit(text);
  while (!commit.empty() && std::isspace(static_cast<unsigned char>(commit.back()))) {
    commit.pop_back();
  }
  if (!read || status != 0 || commit.size() < 7) return {};
  return commit;
}

// K/N, or commit/N: the share that the commit's name picks, so that each commit runs the same one
// and many commits run them all.
std::pair<int, int> ShareOf(const std::string& text) {
  int index = 1, count = 1;
  char rest[16] = {};
  if (std::sscanf(text.c_str(), "commit/%d", &count) == 1 && count >= 1) {
    const std::optional<std::string> commit = Commit();
    if (!commit) {
      std::cout << "No commit to pick a share by: share 1/" << count << " is run\n";
      return {1, count};
    }
    index = static_cast<int>(std::stoull(commit->substr(0, 8), nullptr, 16) % count) + 1;
    std::cout << Format("Commit {0} picks share {1}/{2}\n", commit->substr(0, 7), index, count);
    return {index, count};
  }
  if (std::sscanf(text.c_str(), "%d/%d%1s", &index, &count, rest) != 2 || count < 1 || index < 1 ||
      index > count) {
    throw Error(Format("A share is K/N, with K from 1 to N, or commit/N: not {0}", text));
  }
  return {index, count};
}

std::set<std::string> ReadKnown(const std::string& file) {
  std::set<std::string> known;
  if (file.empty()) return known;
  std::ifstream in(file);
  if (!in) throw Error(Format("No file {0}", file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') known.insert(line);
  }
  return known;
}

struct Options {
  std::string share = "1/1";
  std::string mode;
  std::string only;
  std::string known;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  bool list = false;
};

int RunParent(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  const auto [shareIndex, shareCount] = ShareOf(options.share);
  const std::string share = Format("{0}/{1}", shareIndex, shareCount);
  const bool byCommit = options.share.starts_with("commit/");
  const std::set<std::string> known = ReadKnown(options.known);

  std::vector<Case> cases = ListCases();
  const std::regex only(options.only);
  std::vector<int> baselines, chosen;
  int changes = 0;
  for (int index = 0; index < Count(cases); ++index) {
    const Case& c = cases[index];
    if (!options.mode.empty() &&
        options.mode != (c.mode == Workbench::Mode::Edit ? "edit" : "play")) {
      continue;
    }
    if (c.IsBaseline()) {
      baselines.push_back(index);
      continue;
    }
    // A fixed stride, so that a share has some of every component and table.
    if (changes++ % shareCount != shareIndex - 1) continue;
    if (!options.only.empty() && !std::regex_search(c.Name(), only)) continue;
    if (byCommit && c.IsLong()) {
      std::cout << "Left to the full run: " << c.Name() << "\n";
      continue;
    }
    chosen.push_back(index);
  }
  if (options.list) {
    for (const int index : chosen) std::cout << cases[index].Name() << "\n";
    std::cout << Count(chosen) << " cases of " << changes << "\n";
    return EXIT_SUCCESS;
  }

  // Of the baselines for the setups that changes are played with, those of the chosen ones.
  std::erase_if(baselines, [&](int baseline) {
    return cases[baseline].setup != Setup{} && std::ranges::none_of(chosen, [&](int index) {
             return cases[index].setup == cases[baseline].setup;
           });
  });

  Sweep sweep(std::move(cases), known);
  sweep.Run(baselines, options.jobs);
  for (const int index : baselines) {
    if (!sweep.ResultOf(index).findings.empty()) {
      std::cout << "The sweep cannot judge: " << sweep.CaseOf(index).Name()
                << " has a finding of its own\n";
      return 2;
    }
  }
  sweep.Run(chosen, options.jobs);

  // The findings again, by kind, then the counts.
  std::map<std::string, std::vector<std::string>> byKind;
  int accepted = 0, refused = 0, unexpected = 0;
  std::map<std::string, std::pair<int, std::string>> refusals;  // Each error, its count, a case.
  std::set<std::string> seen;
  for (const int index : chosen) {
    const Result& result = sweep.ResultOf(index);
    if (result.refused) {
      ++refused;
      // Told apart by what the entry says, not by where it says it.
      static const std::regex kWhere(R"(^(\w+ on )?('[^']*': )?([^:]*:\d+: )?)");
      auto& [count, example] = refusals[std::regex_replace(result.refusal, kWhere, "")];
      if (count++ == 0) example = sweep.CaseOf(index).Name();
    } else if (result.done) {
      ++accepted;
    }
    for (const Finding& finding : result.findings) {
      byKind[finding.kind].push_back(sweep.CaseOf(index).Name() + "  —  " + finding.detail);
      seen.insert(sweep.KnownLine(index, finding));
      unexpected += !sweep.IsKnown(index, finding);
    }
  }
  std::cout << "\nMeasured:\n";
  for (const int index : chosen) {
    for (const std::string& figure : sweep.ResultOf(index).figures) {
      std::cout << "  " << sweep.CaseOf(index).Name() << "  —  " << figure << "\n";
    }
  }
  std::cout << "\nRefused, by the entry's error:\n";
  for (const auto& [error, counted] : refusals) {
    std::cout << Format("  {0} ×  {1}  (as {2})\n", counted.first, error, counted.second);
  }
  std::cout << "\n";
  for (auto& [kind, lines] : byKind) {
    std::ranges::sort(lines);
    std::cout << kind << " (" << lines.size() << "):\n";
    for (const std::string& line : lines) std::cout << "  " << line << "\n";
  }
  int gone = 0;
  for (const std::string& line : known) {
    const std::string name = line.substr(line.find('\t') + 1);
    const bool tried =
        std::ranges::any_of(chosen, [&](int index) { return sweep.CaseOf(index).Name() == name; });
    if (tried && !seen.contains(line)) {
      std::cout << "no longer found, and may leave the known list: " << line << "\n";
      ++gone;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << Format("\n{0} cases of {1} ({2}), {3} changes accepted, {4} refused; ",
                      Count(chosen), changes, share, accepted, refused)
            << Format(
                   "{0} findings, {1} not known, {2} known ones gone; {3} s with {4} workers\n",
                   [&] {
                     int all = 0;
                     for (const auto& [kind, lines] : byKind) all += Count(lines);
                     return all;
                   }(),
                   unexpected, gone, RoundToInt(seconds), options.jobs);
  return unexpected == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Quarrow::Sweep

int main(int argc, char** argv) {
  using namespace Quarrow;
  Sweep::Options options;
  bool worker = false;

  CLI::App app("Enters overrunning and empty values through the workbench, and plays after each.");
  app.option_defaults()->always_capture_default();
  app.add_option("--share", options.share,
                 "Every Nth change from the Kth, or from the one that the commit picks")
      ->type_name("K/N|commit/N");
  app.add_option("--mode", options.mode, "Only the changes made while editing, or while playing")
      ->check(CLI::IsMember({"edit", "play"}));
  app.add_option("--only", options.only, "Only the cases whose name this finds")
      ->type_name("REGEX");
  app.add_option("--known", options.known, "Findings that fail nothing: kind, a tab, the case")
      ->type_name("FILE");
  app.add_option("--jobs", options.jobs, "Workers at once")->check(CLI::PositiveNumber);
  app.add_flag("--list", options.list, "Name the cases, and run none");
  app.add_flag("--worker", worker, "Run the cases given on the input")->group("");
  CLI11_PARSE(app, argc, argv);

  try {
    return worker ? Sweep::RunWorker() : Sweep::RunParent(options);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
