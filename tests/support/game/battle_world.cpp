/*
 * Boots the game past its tutorial, picks hero and level, and starts a battle whose numbers a test
 * can foresee. It does so by overwriting the loaded hero and wave tables, which the fixture keeps
 * hold of, before GameStart reads them. Afterwards tests place monsters, strike them and close the
 * choice between waves through the static helpers.
 */
#include "support/game/battle_world.h"

#include "engine/scene/resources.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/navigation/ui_manager.h"
#include "game/screens/guide/tutorial.h"
#include "game/services/game_data.h"

namespace Quarrow {
namespace {

constexpr int kHeroLevels = 16;

}  // namespace

// The amount goes in twice: for the wave as a whole, and in the list beside its single monster id.
MonsterWaveCreateInfo Wave(int amount, float nextWaveTime, int health, int attack) {
  return {0, amount, nextWaveTime, {BattleWorld::kSlime}, {amount}, {health}, {attack}, 0, 0};
}

// The attack is repeated, not shared out: HitOf(100) with two types has 100 as its own attack and
// 100 in each entry.
AttackAbility HitOf(int attack, const std::vector<BulletType>& types, int level) {
  std::vector<BulletTypeAttack> entries;
  for (const BulletType type : types) entries.push_back({type, level, attack});
  return {attack, -1, 1, AttackAbility::NewEntries(entries), 0};
}

BattleWorld::BattleWorld(const BattleSetup& setup,
                         const std::function<void(BattleWorld&)>& beforeStart)
    : GameWorld(setup.seed) {
  // Content and guide step go in before the boot, so that the first frame already finds them.
  for (const auto& [name, text] : setup.content) WriteContent(name, text);
  GameData::SetGuideIndex(static_cast<int>(GuideStep::Finished));
  Boot();
  GameData::SetCurHeroIndex(setup.hero);
  GameData::SetHeroLevel(setup.hero, setup.heroLevel);
  GameData::SetCurGameLevel(setup.level);

  // The battle loads these very tables, for as long as they are held here.
  if (!setup.shippedTables) {
    mHeroes = Resources::Load<HeroInfoExcelData>(HeroInfoExcelData::kPath);
    for (HeroInfo& hero : mHeroes->HeroInfoList) {
      hero.ATKArray.assign(kHeroLevels, kHeroAttack);
      hero.HpArray.assign(kHeroLevels, kHeroHealth);
      hero.ArmorArray.assign(kHeroLevels, 0);
    }
    // Tables are numbered from 1, each covering kLevelsPerTable levels, so level 0 is in table 1.
    mWaves = Resources::Load<MonsterCreateExcelData>(
        MonsterCreateExcelData::PathOf(setup.level / MonsterCreateExcelData::kLevelsPerTable + 1));
    mWaves->MonsterCreateInfos = setup.waves;
    // An empty wave with an endless wait stands in for no rows, and keeps the battle from being
    // won.
    if (setup.waves.empty()) mWaves->MonsterCreateInfos.push_back(Wave(0, kForever));
  }

  if (beforeStart) beforeStart(*this);
  Game().GameStart();
  if (!setup.shooting) ShootManager::Instance()->SetCanControl(false);
}

Ref<Monster> BattleWorld::Place(float x, float z, int health, int attack, const std::string& id) {
  const Ref<Monster> monster = Spawner().CreateMonster(id);
  monster->Init({health, attack});
  monster->SetSpeed(0);
  Spawner().AddMonster(monster, {x, 0, z});
  return monster;
}

int BattleWorld::Strike(Ref<Monster> monster, const AttackAbility& hit) {
  const int before = monster->Stats().HP;
  monster->BeAttacked(hit);
  // A plain subtraction could overflow when a huge hit drives the health far below zero.
  return SaturatingSubtract(before, monster->Stats().HP);
}

void BattleWorld::CloseChoice() {
  ShootManager::Instance()->SetCanControl(true);
  UIManager::Instance()->CloseView(UIPanel::ChoosePanel);
  // Without an open choice the battle may not be paused, and then there is no pause to lift.
  if (Status() == EGameStatus::Pause) Game().GameChangePause(false);
}

}  // namespace Quarrow
