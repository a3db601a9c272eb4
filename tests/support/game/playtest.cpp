/*
 * Builds a game world, lets the monkey or the scripted player loose in it, and writes the report
 * as it goes. RunPlaytest holds the error count and the hash, while Play gives either player the
 * same frame callback, which feeds the hash and the photographer. An exception during play becomes
 * a logged error, so that it is counted like the game's own and the closing line is still written.
 */
#include "support/game/playtest.h"

#include <bit>
#include <iomanip>
#include <optional>
#include <sstream>

#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/services/game_data.h"
#include "support/game/game_world.h"
#include "support/game/monkey_run.h"
#include "support/game/photographer.h"
#include "support/game/scripted_player.h"
#include "support/game/shipped_waves.h"

namespace Quarrow {
namespace {

constexpr Vec2 kScreenSize{540, 960};

// A running FNV-1a hash of the game's state, a word at a time.
class History {
 public:
  void RecordFrame() {
    Add(GameData::PlayerMoney());
    const Ref<Hero> hero = LevelMgr::Instance()->hero;
    // Without a hero, the frame adds just the money to the hash.
    if (!hero) return;
    Add(hero->CurHP());
    for (const Ref<Monster> monster : MonsterMgr::Instance()->AllMonsters()) {
      Add(monster->Stats().HP);
      Add(monster->Owner().Position().x);
      Add(monster->Owner().Position().z);
    }
  }

  std::string Hash() const {
    std::ostringstream text;
    text << std::hex << std::setfill('0') << std::setw(2 * sizeof mHash) << mHash;
    return text.str();
  }

 private:
  // The bit_cast accepts 4-byte words alone, and takes a float by its bits, so the smallest
  // difference in a position changes the hash. The order of the calls counts too.
  void Add(auto word) { mHash = (mHash ^ std::bit_cast<std::uint32_t>(word)) * 0x100000001b3; }

  std::uint64_t mHash = 0xcbf29ce484222325;
};

std::string BattleLine(const BattleResult& battle) {
  return Format(R"({"level":{0},"hero":{1},"outcome":"{2}","waves":{3},"seconds":{4:F1}})",
                battle.level, battle.hero, battle.won ? "won" : "lost", battle.waves,
                battle.seconds);
}

std::string SightingsLine(const Sightings& sightings) {
  std::vector<std::string> members;
  for (const auto& [name, count] : sightings) {
    members.push_back(Format(R"("{0}":{1})", name, count));
  }
  return "{" + Join(members, ",") + "}";
}

void Play(GameWorld& world, const PlaytestOptions& options, History& history,
          std::ostream& report) {
  std::optional<Photographer> photographer;
  if (!options.shotsFolder.empty()) photographer.emplace(options.shotsFolder);
  world.GetWorld().screen.size = kScreenSize;
  world.Boot();

  const auto onFrame = [&] {
    history.RecordFrame();
    if (photographer) photographer->OnFrame();
    // The world would turn remembered errors into test failures when it is destroyed. The count is
    // not lost, since RunPlaytest has a listener of its own.
    world.ForgetLog();
  };
  if (options.monkeyFrames > 0) {
    report << SightingsLine(RunMonkey(world, options.seed, options.monkeyFrames, onFrame))
           << std::endl;
    return;
  }

  ScriptedPlayer player(world, options.seed);
  player.spends = options.spends;
  player.onFrame = onFrame;
  if (photographer) player.onScreen = [&](std::string_view name) { photographer->OnScreen(name); };

  const int levels = Count(ShippedLevels());
  player.VisitMenus();
  // Stored levels count from 0: with 3 shipped levels, 0 to 2 are played and a stored 3 ends the
  // run.
  for (int played = 0; played < options.battles && GameData::CurGameLevel() < levels; ++played) {
    report << BattleLine(player.PlayBattle()) << std::endl;
    player.VisitMenus();
  }
}

}  // namespace

bool RunPlaytest(const PlaytestOptions& options, std::ostream& report) {
  int errors = 0;
  // Set up before the world, so that errors logged while it is built and booted count as well.
  const Log::Listener listener([&](const Log::Line& line) {
    Log::Print(line);
    if (line.level == Log::Level::Error) ++errors;
  });

  GameWorld world(options.seed, options.dataFolder);
  History history;
  try {
    Play(world, options, history, report);
  } catch (const std::exception& failure) {
    Log::Error("The playtest cannot go on: {0}", failure.what());
  }

  // Both are read while the world still runs, before Quit.
  const int level = GameData::CurGameLevel();
  const int guide = GameData::GuideIndex();
  world.GetWorld().Quit();
  world.ForgetLog();
  report << Format(R"({"level":{0},"guide":{1},"errors":{2},"hash":"{3}"})", level, guide, errors,
                   history.Hash())
         << std::endl;
  return errors == 0;
}

}  // namespace Quarrow
