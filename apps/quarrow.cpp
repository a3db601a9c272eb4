// The game.
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/core/log.h"
#include "engine/host/window_host.h"
#include "engine/storage/files.h"
#include "game/setup/game_setup.h"

int main() {
  using namespace Quarrow;
  try {
    WorldSetup setup = SetUpGame(UserDataFolder("quarrow"));
    // The seed is drawn anew at each start and replaces whatever `SetUpGame` put there, so it must
    // be set before the setup is moved into the host.
    setup.seed = std::random_device()();
    WindowHost({.title = "Quarrow", .icon = "Art/AppIcon"}, std::move(setup), GameWarmUp()).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
