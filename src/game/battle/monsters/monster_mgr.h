// The spawner: it sends the level's waves onto the lane, formation by formation, steps every
// monster, and declares victory once the last wave has come and gone. Its waves follow time, not
// kills.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/monster_shape.h"
#include "game/services/singleton_mono.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/wave_table.h"

namespace Quarrow {

class MonsterMgr final : public Singleton_Mono<MonsterMgr> {
 public:
  // Each row of a wave is born this much further up the lane than the one before.
  static constexpr float ROW_SPACING = 1;

  static void Describe(Schema<MonsterMgr>& s);

  // Loads the current level's waves. Without them, or without a place to send them from, it logs
  // an error and idles for the whole battle.
  void Init();

  // The table that holds the current level's waves, numbered from 1.
  static int WaveTableNumber();
  static std::string WaveTablePath();

  // For a level that could not be set up: from now on no monster enters, and the battle is
  // never won.
  void StopWaves() { mCurMonsterWaveCreateInfo = nullptr; }

  // The level's rows, in wave order, read-only. Empty before Init, and when the table is missing.
  const Asset<const MonsterCreateExcelData>& MonsterCreateData() const {
    return mMonsterCreateData;
  }

  int WaveIndex() const { return mCreateWaveIndex; }  // The number of waves, once all have come.
  bool IsCreateComplete() const { return mIsCreateComplete; }
  bool ShouldGameComplete() const { return mIsCreateComplete && GetAliveMonsterCount() == 0; }

  // In spawn order. One that died this frame is still among them.
  const std::vector<Ref<Monster>>& AllMonsters() const { return mAllMonsters; }
  int GetAliveMonsterCount() const;
  int TotalPoisonedMonsterAmount() const;

  // With the id's stats in the current wave; empty when the id has no template. It stands idle
  // until it is added.
  Ref<Monster> CreateMonster(const std::string& rMonsterId);
  void AddMonster(Ref<Monster> monster, Vec3 position);

  // Hides a dead monster, and destroys it at the end of the frame.
  void RecycleMonster(Ref<Monster> monster);

  // The lane's half width, in columns.
  int MaxWidth();  // Puts a value other than 4 or 6 back to 4, with a warning.
  void SetMaxWidth(int width) { _maxWidth = width; }
  static int GetActualMaxWidth() { return kLastColumn; }

  // Drops a small formation somewhere in or beside the lane, outside any wave: for filming.
  void GenerateRandomMonsterForRecording();

  // The waves of a level, counted from 1, from the designers' export in place of the tables.
  static Asset<MonsterCreateExcelData> LoadMonsterDataFromCSV(int levelToRead);

  void OnFixedStep() override;
  void OnLateUpdate() override;

  Ref<Object> bornPos;
  float monsterMoveSpeed = 2;
  Ref<Quarrow::DebuffEff> DebuffEff;

 private:
  bool LoadWaveTable();
  void LoadMonsterTemplates();
  void LoadMonsterCreateWaveInfo();

  bool HasBornPos();
  void StepRows();
  void StepWaveWait();

  // Each answers the number of monsters it created.
  int CreateShapeMonsters();
  int CreateShapeAtPosition(const MonsterShape& shape, int column);
  int CreateSingleBossAtPosition(const std::string& bossId, int column);

  std::optional<int> FindValidSpawnPosition(const MonsterShape& shape) const;
  bool CanPlaceShapeAt(int startX, const MonsterShape& shape) const;
  float BornZ() const;
  Vec3 CellCentre(int column, GridPosition cell) const;
  Ref<Monster> DropMonster(const std::string& monsterId, Vec3 from);

  int _maxWidth = kLastColumn;
  int mCreateWaveIndex = 0;
  bool mIsCreateComplete = false;
  Asset<const MonsterCreateExcelData> mMonsterCreateData;
  Asset<const MonsterInfoExcelData> mMonsterInfoData;
  const MonsterWaveCreateInfo* mCurMonsterWaveCreateInfo = nullptr;  // In mMonsterCreateData.
  int mCreateAmount = 0;
  float mCurrentZOffset = 0;
  ShapeCatalogue mAvailableShapes;
  std::vector<std::string> mCurWaveMonsterIdList;
  std::map<std::string, Ref<Monster>> MonsterDic;
  std::map<std::string, MonsterStats> mMonsterStatsDic;
  float mCountTime = 5;  // Long overdue, so that a battle's first row leaves at once.
  float mNextWaveCountTime = 0;
  float mNextWaveIntervalTime = 30;
  std::vector<Ref<Monster>> mAllMonsters;
  std::vector<Ref<Monster>> rRecycleList;
  bool mToldOfNoBornPos = false;
};

}  // namespace Quarrow
