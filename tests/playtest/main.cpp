// quarrow-playtest: the scripted player plays the shipped game, without a window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/core/log.h"
#include "support/game/playtest.h"

// The exit code carries the verdict: success only if RunPlaytest returns true, failure if it
// returns false or raises.
int main(int argc, char** argv) {
  using namespace Quarrow;
  PlaytestOptions options;

  CLI::App app("Plays Quarrow through the pointer, and prints a JSON line for each battle.");
  // Stands before the options because each takes its defaults from the app when it is added. The
  // help then shows the values that PlaytestOptions starts with.
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", options.seed, "The same seed plays the same game");
  app.add_option("--battles", options.battles, "Fewer, once the last level is won")
      ->check(CLI::NonNegativeNumber.description(""));
  app.add_option("--monkey", options.monkeyFrames, "Play at random instead, for so many frames")
      ->type_name("FRAMES")
      ->check(CLI::NonNegativeNumber.description(""));
  app.add_option("--data", options.dataFolder, "Holds preferences.json; by default a fresh one")
      ->type_name("DIR");
  app.add_flag_callback(
      "--no-spend", [&] { options.spends = false; }, "Buy nothing, tutorial aside");
  app.add_option("--shots", options.shotsFolder,
                 "Gets a PNG of each screen, and of the battle every 10 s")
      ->type_name("DIR");
  // Returns from main on --help as well as on a bad argument, so no game starts in either case.
  CLI11_PARSE(app, argc, argv);

  try {
    return RunPlaytest(options, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    // Without this catch, an escaping exception would end the program through std::terminate.
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
