// The game's world fixture with a battle already running in it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/services/tables/hero_table.h"
#include "support/game/game_world.h"

namespace Quarrow {

inline constexpr float kForever = 1e9f;  // In seconds.

// A row of slimes.
MonsterWaveCreateInfo Wave(int amount, float nextWaveTime = 0, int health = 1, int attack = 1);

// A hit that is never critical, with one entry for each type.
AttackAbility HitOf(int attack, const std::vector<BulletType>& types = {}, int level = 1);

struct BattleSetup {
  int hero = 3;  // The one without rules.
  int heroLevel = 0;
  int level = 0;

  // Without rows, no monster comes but those that the test places, and the battle is never won.
  std::vector<MonsterWaveCreateInfo> waves{};

  // Plays the level's own waves with the hero's own stats, in place of `waves` and the round ones.
  bool shippedTables = false;

  bool shooting = false;  // Whether the shooter has control, and so fires.
  std::uint64_t seed = 1;
  std::map<std::string, std::string> content{};  // Files to write before the boot, by name.
};

class BattleWorld : public GameWorld {
 public:
  // The stats of every hero at every level from 0 to 15, who has no armour.
  static constexpr int kHeroAttack = 100;
  static constexpr int kHeroHealth = 1000;

  static constexpr char kSlime[] = "1001";
  static constexpr int kMonsterHealth = 1'000'000;

  // `beforeStart` runs on the menus, just before the battle starts. No step of it has run after.
  explicit BattleWorld(const BattleSetup& setup = {},
                       const std::function<void(BattleWorld&)>& beforeStart = {});

  static GameMgr& Game() { return *GameMgr::Instance(); }
  static LevelMgr& Level() { return *LevelMgr::Instance(); }
  static MonsterMgr& Spawner() { return *MonsterMgr::Instance(); }
  static Hero& TheHero() { return *Level().hero; }
  static EGameStatus Status() { return Game().CurStatus(); }

  // A monster on the ground. It stands still until SetSpeed(1), or ice, gives it a pace.
  static Ref<Monster> Place(float x, float z, int health = kMonsterHealth, int attack = 1,
                            const std::string& id = kSlime);

  // The health that one hit takes, and all that a monster of full default health has lost.
  static int Strike(Ref<Monster> monster, const AttackAbility& hit);
  static int Lost(Ref<Monster> monster) { return kMonsterHealth - monster->Stats().HP; }

  // Ends the choice between waves as its screen does, whether that is open or not.
  static void CloseChoice();

 private:
  Asset<HeroInfoExcelData> mHeroes;
  Asset<MonsterCreateExcelData> mWaves;
};

}  // namespace Quarrow
