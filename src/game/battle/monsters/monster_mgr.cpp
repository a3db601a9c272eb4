// The spawner's waves, and its care of the monsters. Where they enter is in monster_placement.cpp.
#include "game/battle/monsters/monster_mgr.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/step_timer.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/services/ab_resource_mgr.h"
#include "game/services/game_data.h"

namespace Quarrow {
namespace {

constexpr int kWideLaneWidth = 6;

// Slower, a battle would seem to stand; faster, the ground and the rows could not keep up.
constexpr float kSlowestMonsters = 0.1f;
constexpr float kFastestMonsters = 100;

}  // namespace

void MonsterMgr::Describe(Schema<MonsterMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("bornPos", &MonsterMgr::bornPos).Tooltip("只用它的 z，取整数");
  s.Setting("monsterMoveSpeed", &MonsterMgr::monsterMoveSpeed)
      .Tooltip("每秒移动的单位数；也是每秒前进的行数和地面的速度")
      .Limits(kSlowestMonsters, kFastestMonsters);
  s.Setting("DebuffEff", &MonsterMgr::DebuffEff).Tooltip("状态效果的视觉表现");
  s.Command("投放录制用的怪物", &MonsterMgr::GenerateRandomMonsterForRecording);
}

void MonsterMgr::Init() {
  _maxWidth = kLastColumn;
  mAvailableShapes = InitializeShapes();
  if (!LoadWaveTable()) return;
  LoadMonsterTemplates();
  if (!HasBornPos()) return;
  LoadMonsterCreateWaveInfo();
}

int MonsterMgr::WaveTableNumber() {
  return GameData::CurGameLevel() / MonsterCreateExcelData::kLevelsPerTable + 1;
}

std::string MonsterMgr::WaveTablePath() {
  return MonsterCreateExcelData::PathOf(WaveTableNumber());
}

bool MonsterMgr::LoadWaveTable() {
  const int level = GameData::CurGameLevel();
  const int tableNumber = WaveTableNumber();
  mCurMonsterWaveCreateInfo = nullptr;
  mMonsterCreateData = Resources::Load<MonsterCreateExcelData>(WaveTablePath());
  if (!mMonsterCreateData) {
    Log::Error("移动平台：未找到MonsterCreateData{0}.asset文件，请确保已通过Excel/CSV导入数据",
               tableNumber);
    return false;
  }
  if (mMonsterCreateData->MonsterCreateInfos.empty()) {
    Log::Error("The wave table {0} is there but has no rows, so no monster comes", WaveTablePath());
    return false;
  }

  // A level without rows of its own plays the whole table.
  const auto own = MakeAsset<MonsterCreateExcelData>();
  for (const MonsterWaveCreateInfo& wave : mMonsterCreateData->MonsterCreateInfos) {
    if (wave.Level == SaturatingAdd(level, 1)) own->MonsterCreateInfos.push_back(wave);
  }
  if (!own->MonsterCreateInfos.empty()) mMonsterCreateData = own;
  return true;
}

void MonsterMgr::LoadMonsterTemplates() {
  mMonsterInfoData = Resources::Load<MonsterInfoExcelData>(MonsterInfoExcelData::kPath);
  for (const MonsterInfo& info : mMonsterInfoData->MonsterInfoList) {
    if (const Ref<Object> found = ABResourceMgr::Instance()->LoadMonster(info.ID, info.Name)) {
      MonsterDic.emplace(info.ID, found->Get<Monster>());  // Of two rows with one id, the first.
    } else {
      Log::Error("ID:{0} rMonster is null", info.ID);
    }
  }
}

void MonsterMgr::LoadMonsterCreateWaveInfo() {
  const MonsterWaveCreateInfo& wave = At(mMonsterCreateData->MonsterCreateInfos, mCreateWaveIndex);
  mCurMonsterWaveCreateInfo = &wave;
  mNextWaveIntervalTime = wave.NextWaveTime;
  mCreateAmount = 0;
  mCurrentZOffset = 0;
  mCurWaveMonsterIdList.clear();
  mMonsterStatsDic.clear();

  for (int i = 0; i < Count(wave.CreateMonsterId); ++i) {
    const std::string& id = At(wave.CreateMonsterId, i);
    if (mMonsterStatsDic.contains(id)) continue;
    if (!HasIndex(wave.CreateMonsterHp, i) || !HasIndex(wave.CreateMonsterAttack, i)) {
      Log::Error("Wave {0} of level {1} gives monster {2} no health or no attack; it is left out",
                 mCreateWaveIndex + 1, wave.Level, id);
      continue;
    }
    // Its cells stay empty and the wave's other monsters fill it up; a wave of such ids alone
    // never ends. Said once, when the wave starts, so that a typed id is found in the log.
    if (!MonsterDic.contains(id)) {
      Log::Error(
          "Wave {0} of level {1} names monster {2}, which has no template; its cells stay empty",
          mCreateWaveIndex + 1, wave.Level, id);
    }
    mCurWaveMonsterIdList.push_back(id);
    mMonsterStatsDic[id] = {At(wave.CreateMonsterHp, i), At(wave.CreateMonsterAttack, i)};
  }
}

void MonsterMgr::OnFixedStep() {
  if (!GameMgr::IsGaming() || !mCurMonsterWaveCreateInfo) return;

  if (!mIsCreateComplete) {
    if (mCreateAmount < mCurMonsterWaveCreateInfo->MonsterAmount) {
      StepRows();
    } else {
      StepWaveWait();
    }
  }

  if (ShouldGameComplete()) {
    GameMgr::Instance()->GameComplete();
    return;
  }
  for (const Ref<Monster>& monster : mAllMonsters) {
    if (monster) monster->FixedUpdateData();
  }
}

// Without the place where monsters enter, at the start or since a designer cleared it, no row
// comes, while the monsters already in the lane go on. Said once, where every row would fail.
bool MonsterMgr::HasBornPos() {
  if (bornPos) return true;
  if (!std::exchange(mToldOfNoBornPos, true)) {
    Log::Error("MonsterMgr.bornPos is not set, so no monster comes");
  }
  return false;
}

// A row that finds no room is tried again one interval later, at the same place.
void MonsterMgr::StepRows() {
  if (!TimerFires(mCountTime, 1 / monsterMoveSpeed) || !HasBornPos()) return;
  const int created = CreateShapeMonsters();
  mCreateAmount += created;
  if (created > 0) mCurrentZOffset += ROW_SPACING;
}

void MonsterMgr::StepWaveWait() {
  if (!TimerFires(mNextWaveCountTime, mNextWaveIntervalTime)) return;
  ++mCreateWaveIndex;
  mIsCreateComplete = mCreateWaveIndex >= Count(mMonsterCreateData->MonsterCreateInfos);
  if (!mIsCreateComplete) LoadMonsterCreateWaveInfo();
}

int MonsterMgr::GetAliveMonsterCount() const {
  return static_cast<int>(std::ranges::count_if(mAllMonsters, [](const Ref<Monster>& monster) {
    return monster && monster->Owner().IsActive();
  }));
}

int MonsterMgr::TotalPoisonedMonsterAmount() const {
  return static_cast<int>(std::ranges::count_if(mAllMonsters, [](const Ref<Monster>& monster) {
    return monster && monster->IsHaveBuff(EDebuffType::Poisoned);
  }));
}

Ref<Monster> MonsterMgr::CreateMonster(const std::string& rMonsterId) {
  const auto found = MonsterDic.find(rMonsterId);
  if (found == MonsterDic.end() || !found->second) return {};
  const auto stats = mMonsterStatsDic.find(rMonsterId);
  const Ref<Monster> monster = Instantiate(found->second);
  monster->Init(stats == mMonsterStatsDic.end() ? MonsterStats() : stats->second);
  return monster;
}

void MonsterMgr::AddMonster(Ref<Monster> monster, Vec3 position) {
  monster->Owner().SetPosition(position);
  mAllMonsters.push_back(monster);
}

void MonsterMgr::RecycleMonster(Ref<Monster> monster) {
  monster->Owner().SetActive(false);
  rRecycleList.push_back(monster);
}

// In one pass over the living, however many go: erased one by one, a frame in which a crowd falls
// would cost the square of it. A stale handle among those recycled takes every stale one with it.
void MonsterMgr::OnLateUpdate() {
  if (rRecycleList.empty()) return;
  std::unordered_set<std::int64_t> gone;
  bool staleGo = false;
  for (const Ref<Monster>& monster : rRecycleList) {
    if (monster) {
      gone.insert(monster->Id());
    } else {
      staleGo = true;
    }
  }
  std::erase_if(mAllMonsters, [&](const Ref<Monster>& monster) {
    return monster ? gone.contains(monster->Id()) : staleGo;
  });
  for (const Ref<Monster>& monster : rRecycleList) {
    if (monster) monster->Owner().Destroy();
  }
  rRecycleList.clear();
}

int MonsterMgr::MaxWidth() {
  if (_maxWidth != kLastColumn && _maxWidth != kWideLaneWidth) {
    Log::Warning("[宽度修正] maxWidth值异常: {0}, 强制设为4", _maxWidth);
    _maxWidth = kLastColumn;
  }
  return _maxWidth;
}

}  // namespace Quarrow
