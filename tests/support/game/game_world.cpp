/*
 * Makes a test world from the game's own setup with the test's seed put in, and boots it by
 * stepping until the scene's Canvas exists, or raises an error.
 */
#include "support/game/game_world.h"

#include "game/setup/game_setup.h"

namespace Quarrow {
namespace {

WorldSetup Seeded(WorldSetup setup, std::uint64_t seed) {
  setup.seed = seed;
  return setup;
}

}  // namespace

GameWorld::GameWorld(std::uint64_t seed, std::string dataFolder)
    : TestWorld(Seeded(SetUpGame(std::move(dataFolder)), seed)) {}

void GameWorld::Boot() {
  const auto inGameScene = [] { return static_cast<bool>(Object::Find("Canvas")); };
  if (!RunUntil(inGameScene, 5)) throw Error("The game scene did not load");
}

}  // namespace Quarrow
