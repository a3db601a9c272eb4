#include "game/battle/flow/level_mgr.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/hero/current_hero.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/event_center.h"
#include "game/services/game_data.h"
#include "game/services/tables/hero_table.h"

namespace Quarrow {
namespace {

constexpr float kTileLength = 38;

constexpr Vec3 kMenuLightAngles{0, -30, 0};
constexpr Vec3 kBattleLightAngles{80, -30, 0};

// The error that keeps a level from being set up, or null.
const char* MissingWaves() {
  const Ref<MonsterMgr> spawner = MonsterMgr::Instance();
  if (!spawner) return "MonsterMgr.Instance is null in LevelMgr.Init";
  if (!spawner->MonsterCreateData()) {
    return "MonsterMgr.Instance.MonsterCreateData is null in LevelMgr.Init";
  }
  if (spawner->MonsterCreateData()->MonsterCreateInfos.empty()) {
    return "MonsterCreateData.MonsterCreateInfos is null or empty in LevelMgr.Init";
  }
  return nullptr;
}

// Checks that all the hero needs is there, and answers the hero's template. Whatever is missing, it
// logs the error that names it and answers none.
Ref<Object> CheckWhatTheHeroNeeds(const Ref<Object>& heroPos) {
  if (HeroCount() == 0) {
    Log::Error("The hero table {0} has no rows, so the level is not set up",
               HeroInfoExcelData::kPath);
    return {};
  }
  const int index = CurrentHero();
  const HeroInfo& row = HeroRow(index);
  std::vector<std::string> without;
  for (const auto& [name, levels] : {std::pair{"HpArray", &row.HpArray},
                                     {"ATKArray", &row.ATKArray},
                                     {"ArmorArray", &row.ArmorArray}}) {
    if (levels->empty()) without.emplace_back(name);
  }
  if (!without.empty()) {
    Log::Error("Row {0} of the hero table, {1}, has no levels in {2}, so the level is not set up",
               index, row.Name, Join(without, ", "));
    return {};
  }
  if (!heroPos) {
    Log::Error("LevelMgr.heroPos is not set, so the level is not set up");
    return {};
  }
  const std::string name = Format("Hero_{0}", index + 1);
  const Ref<Object> found = ABResourceMgr::Instance()->LoadHero(name);
  if (!found) {
    Log::Error("There is no hero template {0}, so the level is not set up", name);
  } else if (!found->Get<Hero>()) {
    Log::Error("The hero template {0} has no Hero, so the level is not set up", name);
    return {};
  }
  return found;
}

Vec3 TilesAhead(int tiles) { return kForward * (kTileLength * static_cast<float>(tiles)); }

}  // namespace

void LevelMgr::Describe(Schema<LevelMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("heroPos", &LevelMgr::heroPos);
  s.Setting("allSceneObjs", &LevelMgr::allSceneObjs)
      .Tooltip("地面模板，每块长 38 个单位；各关卡依次轮流使用");
  s.Setting("mainLight", &LevelMgr::mainLight);
}

void LevelMgr::OnFirstFrame() { TurnLight(kMenuLightAngles); }

void LevelMgr::Init() {
  if (const char* missing = MissingWaves()) {
    Log::Error(missing);
    return;
  }
  // Looked for before anything is made, so that a level is set up whole or not at all.
  const Ref<Object> heroTemplate = CheckWhatTheHeroNeeds(heroPos);
  if (!heroTemplate) return;

  mWaveMonsterAmounts.clear();
  for (const auto& wave : MonsterMgr::Instance()->MonsterCreateData()->MonsterCreateInfos) {
    mWaveMonsterAmounts.push_back(wave.MonsterAmount);
  }
  MakeGround(GameData::CurGameLevel());

  const Ref<Object> heroObject = Instantiate(heroTemplate);
  heroObject->SetPosition(heroPos->Position());
  hero = heroObject->Get<Hero>();
  hero->Init();

  TurnLight(kBattleLightAngles);
}

void LevelMgr::TakeDown() {
  if (hero) hero->Owner().Destroy();
  hero = {};
  for (Ref<Object>& tile : mAllSceneObjs) {
    if (tile) tile->Destroy();
    tile = {};
  }
  mWaveMonsterAmounts.clear();
  TurnLight(kMenuLightAngles);
}

// Without a template the battle goes on over bare ground, and the scroll has nothing to move.
void LevelMgr::MakeGround(int level) {
  if (allSceneObjs.empty()) {
    Log::Error("LevelMgr.allSceneObjs is empty, so the battle is played without ground");
    return;
  }
  const int entry = level % Count(allSceneObjs);
  const Ref<Object> ground = At(allSceneObjs, entry);
  if (!ground) {
    Log::Error("LevelMgr.allSceneObjs[{0}] is not set, so the battle is played without ground",
               entry);
    return;
  }
  for (int i = 0; i < Count(mAllSceneObjs); ++i) {
    At(mAllSceneObjs, i) = Instantiate(ground, Owner());
    At(mAllSceneObjs, i)->SetPosition(TilesAhead(i));
  }
}

// Without a light the scene keeps the light it has; that is said once, on the menus or at the
// start.
void LevelMgr::TurnLight(Vec3 angles) {
  if (mainLight) {
    mainLight->SetLocalRotation(FromEuler(angles));
  } else if (!std::exchange(mToldOfNoLight, true)) {
    Log::Error("LevelMgr.mainLight is not set, so the light stays as it is");
  }
}

void LevelMgr::LevelProgressGrow() {
  ++mProgressCount;
  if (mProgressCount >= CurWaveAllMonster(mCurWaveIndex)) {
    ++mCurWaveIndex;
    if (mCurWaveIndex < MaxWaveAmount()) {
      ++mOwedChoices;
      OfferOwedChoice();
    } else if (MonsterMgr::Instance()->ShouldGameComplete()) {
      GameMgr::Instance()->GameComplete();
    }
  }
  ShowProgress();
}

int LevelMgr::CurWaveAllMonster(int rWaveIndex) const {
  const int waves = std::clamp(SaturatingAdd(rWaveIndex, 1), 0, MaxWaveAmount());
  return std::accumulate(mWaveMonsterAmounts.begin(), mWaveMonsterAmounts.begin() + waves, 0,
                         SaturatingAdd);
}

// Only a running battle pauses: during another choice this one waits, and after the end it lapses.
void LevelMgr::OfferOwedChoice() {
  if (mOwedChoices == 0 || !GameMgr::IsGaming()) return;
  --mOwedChoices;

  // First, because the shooter opens the choice screen only while the status is still Gaming.
  EventCenter::Broadcast(GameEventType::TriggerChooseCard);
  GameMgr::Instance()->SetCurStatus(EGameStatus::Pause);
  if (BattleHud* hud = GameMgr::Instance()->GamingPanel()) hud->OpenUpgradePage();
}

void LevelMgr::ShowProgress() const {
  BattleHud* hud = GameMgr::Instance()->GamingPanel();
  if (!hud || mCurWaveIndex >= MaxWaveAmount()) return;
  const int killed = mProgressCount - CurWaveAllMonster(mCurWaveIndex - 1);
  const int size = std::max(At(mWaveMonsterAmounts, mCurWaveIndex), 1);
  hud->RefreshProgress(static_cast<float>(killed) / static_cast<float>(size), mCurWaveIndex,
                       MaxWaveAmount());
}

void LevelMgr::OnFixedStep() {
  OfferOwedChoice();

  // Without ground, Init has already said what is missing.
  if (!GameMgr::IsGaming() || !mAllSceneObjs.front()) return;
  if (const Ref<MonsterMgr> spawner = MonsterMgr::Instance()) {
    ScrollGround(spawner->monsterMoveSpeed);
  } else {
    Log::Error("MonsterMgr.Instance is null in LevelMgr.OnFixedStep");
  }
}

// The tiles leapfrog: whichever has fallen behind the hero jumps ahead of the other.
void LevelMgr::ScrollGround(float speed) {
  Owner().SetPosition(Owner().Position() - kForward * speed * Time::kFixedStep);
  const int passed = FloorToInt(Owner().Position().z / -kTileLength);
  mAllSceneObjs.front()->SetLocalPosition(TilesAhead((passed + 1) / 2 * 2));
  mAllSceneObjs.back()->SetLocalPosition(TilesAhead(passed / 2 * 2 + 1));
}

}  // namespace Quarrow
