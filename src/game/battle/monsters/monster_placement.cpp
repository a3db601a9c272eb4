// How the spawner finds room for a formation, and drops it onto the lane.
#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/tween/tween.h"
#include "game/battle/monsters/monster_mgr.h"

namespace Quarrow {
namespace {

// A cell is probed at ground level, and is taken by a monster that stands this near its centre.
constexpr Vec3 kProbeHalfExtents{0.4f};
// The probe box can touch the collider of a monster in the next cell, so the distance between
// centres decides. A monster halfway between two cells is 0.5 from each and takes both; one a full
// cell away takes neither.
constexpr float kCellReach = 0.6f;

constexpr float kDropHeight = 5;
constexpr float kGrowSeconds = 0.2f;
constexpr float kDropSeconds = 0.5f;

// Formations for filming fall from higher up, over a wider field.
constexpr float kRecordingHeight = 30;
constexpr int kRecordingMostCells = 4;
constexpr int kRecordingLastColumn = 8;
constexpr float kRecordingNearest = 15;
constexpr float kRecordingFarthest = 35;

// Recognised by its numbers alone: one monster, one id, a count of one. Such a wave skips the
// shape draw and needs room for a single cell.
bool IsBossWave(const MonsterWaveCreateInfo& wave) {
  return wave.MonsterAmount == 1 && wave.CreateMonsterId.size() == 1 &&
         !wave.CreateMonsterCount.empty() && wave.CreateMonsterCount.front() == 1;
}

// Lists, in random order, the start columns that keep a shape of this width on the grid. Width 3
// leaves 9 - 3 + 1 = 7 starts, -4 to 2; a shape wider than the grid leaves none.
std::vector<int> ShuffledColumns(int shapeWidth) {
  std::vector<int> columns(std::max(kColumnCount - shapeWidth + 1, 0));
  std::iota(columns.begin(), columns.end(), kFirstColumn);
  for (int i = 0; i < Count(columns); ++i) {
    // The partner is taken from i onward, i included, so the places already settled stay as they
    // are.
    std::swap(At(columns, i), At(columns, Random().Range(i, Count(columns))));
  }
  return columns;
}

bool IsTaken(Vec3 cell) {
  const auto nearby = Physics::OverlapBox(cell, kProbeHalfExtents, Monster::Mask());
  return std::ranges::any_of(nearby, [&](const Ref<Collider>& collider) {
    const Vec3 apart = glm::abs(collider->Owner().Position() - cell);
    return apart.x < kCellReach && apart.z < kCellReach;
  });
}

}  // namespace

int MonsterMgr::CreateShapeMonsters() {
  const MonsterWaveCreateInfo& wave = *mCurMonsterWaveCreateInfo;
  // Returning 0 leaves mCreateAmount where it is, so a wave without a usable id logs this at each
  // attempt and never gives way to the next one.
  if (mCurWaveMonsterIdList.empty()) {
    Log::Error("[生成错误] 没有可用的怪物ID列表！波次{0}", mCreateWaveIndex + 1);
    return 0;
  }

  if (IsBossWave(wave)) {
    const std::optional<int> column = FindValidSpawnPosition(CreateSingleShape());
    return column ? CreateSingleBossAtPosition(wave.CreateMonsterId.front(), *column) : 0;
  }

  auto shape = SelectRandomShape(mAvailableShapes, wave.MonsterAmount - mCreateAmount);
  if (!shape) return 0;
  std::optional<int> column = FindValidSpawnPosition(*shape);
  // There is one retry. If the small shape finds no room either, the 0 returned makes StepRows
  // keep its z offset.
  if (!column) {
    shape = GetSmallerShape(mAvailableShapes);
    if (shape) column = FindValidSpawnPosition(*shape);
  }
  return column ? CreateShapeAtPosition(*shape, *column) : 0;
}

std::optional<int> MonsterMgr::FindValidSpawnPosition(const MonsterShape& shape) const {
  const auto columns = shape.IsWideRow() ? std::vector{kFirstColumn} : ShuffledColumns(shape.width);
  for (const int column : columns) {
    if (CanPlaceShapeAt(column, shape)) return column;
  }
  return std::nullopt;
}

bool MonsterMgr::CanPlaceShapeAt(int startX, const MonsterShape& shape) const {
  return std::ranges::all_of(shape.positions, [&](GridPosition cell) {
    return std::abs(startX + cell.x) <= kLastColumn && !IsTaken(CellCentre(startX, cell));
  });
}

// Rounding keeps wave rows at whole z positions wherever the marker stands. It reads through
// bornPos, so callers check that first, as StepRows and the filming command do.
float MonsterMgr::BornZ() const { return static_cast<float>(RoundToInt(bornPos->Position().z)); }

// With bornPos at z 19.6 and two rows already placed, a cell with y 1 lies at 20 + 2 + 1 = 23.
Vec3 MonsterMgr::CellCentre(int column, GridPosition cell) const {
  return Vec3(column + cell.x, 0, BornZ() + mCurrentZOffset + static_cast<float>(cell.y));
}

// The id is drawn anew for each cell, so one formation can mix monsters. A cell whose id has no
// template is not counted: four cells with one such id give 3, and the wave still owes the fourth.
int MonsterMgr::CreateShapeAtPosition(const MonsterShape& shape, int column) {
  int created = 0;
  for (const GridPosition cell : shape.positions) {
    const std::string& id = Random().Pick(mCurWaveMonsterIdList);
    if (DropMonster(id, CellCentre(column, cell) + kUp * kDropHeight)) ++created;
  }
  return created;
}

int MonsterMgr::CreateSingleBossAtPosition(const std::string& bossId, int column) {
  const Vec3 cell = CellCentre(column, {});
  const Ref<Monster> boss = DropMonster(bossId, cell + kUp * kDropHeight);
  if (!boss) return 0;
  Log::Info("[Boss生成] {0} 位置: ({1:F2}, 5, {2:F2})", boss->Owner().Name(), cell.x, cell.z);
  return 1;
}

// It appears in the air and falls, walking all the while.
Ref<Monster> MonsterMgr::DropMonster(const std::string& monsterId, Vec3 from) {
  const Ref<Monster> monster = CreateMonster(monsterId);
  if (!monster) return {};
  // From here on it is stepped with the others and, while active, holds back victory, even though
  // it is still in the air.
  AddMonster(monster, from);

  const Ref<Object> body = monster->Owner();
  body->SetLocalScale(0);
  // The fall starts only when the growth ends, so it lands 0.2 + 0.5 = 0.7 seconds after it
  // appears. The fall drives y alone, which leaves x and z to the walk.
  TweenScale(body, 1, kGrowSeconds).SetEase(Ease::Linear).OnComplete([body] {
    TweenPositionY(body, 0, kDropSeconds).SetEase(Ease::InQuad);
  });
  return monster;
}

// Leaves the wave's tally and z offset alone and does not look for free cells, but the monsters
// join mAllMonsters, so victory waits for them too.
void MonsterMgr::GenerateRandomMonsterForRecording() {
  std::vector<std::string> ids = mCurWaveMonsterIdList;
  // Without a wave list there are no wave stats either, so monsters picked from the templates
  // start with default MonsterStats.
  if (ids.empty()) {
    for (const auto& [id, monster] : MonsterDic) ids.push_back(id);
  }
  if (ids.empty()) {
    Log::Warning("[录制测试] 没有可用的怪物ID");
    return;
  }
  // Said at each drop, though the battle may have said it once already: a designer asked for this.
  if (!bornPos) {
    Log::Error("MonsterMgr.bornPos is not set, so no monster is dropped for filming");
    return;
  }

  // At most 4 cells are asked for, and the narrowest wide row needs 5, so no wide row can be drawn
  // here.
  const int cells = Random().Range(1, kRecordingMostCells + 1);
  const MonsterShape shape =
      SelectRandomShape(mAvailableShapes, cells).value_or(CreateSingleShape());
  const int startX = Random().Range(-kRecordingLastColumn, kRecordingLastColumn + 1 - shape.width);
  const float zOffset = Random().Range(kRecordingNearest, kRecordingFarthest);
  Log::Info("[录制测试] 生成形状:{0} 起始位置:X={1} Z偏移:{2:F1}", shape.name, startX, zOffset);

  for (const GridPosition cell : shape.positions) {
    const std::string& id = Random().Pick(ids);
    const Vec3 from(startX + cell.x, kRecordingHeight,
                    BornZ() + zOffset + static_cast<float>(cell.y));
    if (DropMonster(id, from)) {
      Log::Info("[录制测试] 生成怪物 {0} 在位置: ({1:F1}, 0, {2:F1})", id, from.x, from.z);
    }
  }
}

}  // namespace Quarrow
