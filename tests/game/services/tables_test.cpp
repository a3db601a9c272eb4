/*
 * Checks the data tables and the helpers for bullet types: level lookup in a row, loading from
 * resource paths, and the pairing of base and evolved types, which is compared with the enum
 * names.
 */
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "game/services/bullet_type.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/wave_table.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

TEST(Tables, ABallsLevelValuesCountFromOneAndAreZeroOutsideTheRow) {
  const SkillBallInfo row{.LevelValues = {10, 20, 30}};
  // Levels 1 to 3 read elements 0 to 2; -1, 0 and 4 fall outside and give 0 without an error.
  for (const auto& [level, value] : {std::pair{-1, 0}, {0, 0}, {1, 10}, {3, 30}, {4, 0}}) {
    EXPECT_EQ(row.GetLevelValue(level), value);
  }
  EXPECT_EQ(SkillBallInfo().LevelValues, std::vector<int>(5));
}

TEST(Tables, TheBattlesTablesLoadFromTheirPaths) {
  TestWorld world;
  const auto waves = Resources::Load<MonsterCreateExcelData>(MonsterCreateExcelData::PathOf(2));
  EXPECT_EQ(At(waves->MonsterCreateInfos, 0).Level, 11);
  const auto monsters = Resources::Load<MonsterInfoExcelData>(MonsterInfoExcelData::kPath);
  EXPECT_FALSE(At(monsters->MonsterInfoList, 0).ID.empty());
  const auto balls = Resources::Load<SkillBallExcelData>(SkillBallExcelData::kPath);
  // The table must have as many rows as there are bullet types.
  EXPECT_EQ(Count(balls->SkillBallInfoList), kBulletTypeCount);
}

TEST(BulletType, TheEvolvedTypesAreThoseNamedMaxAfterTheirBase) {
  std::string bases;
  for (int value = 0; value < kBulletTypeCount; ++value) {
    const auto type = static_cast<BulletType>(value);
    const std::string name = EnumName(type);
    EXPECT_EQ(IsEvolved(type), name.ends_with("Max"));
    // Without Max in the name, find returns npos and substr keeps the whole name, so such a type
    // must be its own base.
    EXPECT_EQ(EnumName(BaseFormOf(type)), name.substr(0, name.find("Max")));
    // Fire leads to FireMax; a type that is no base element, FireMax included, leads to itself.
    EXPECT_EQ(EnumName(EvolvedFormOf(type)), IsBaseElement(type) ? name + "Max" : name);
    if (IsBaseElement(type)) bases += name;
  }
  EXPECT_EQ(bases, "FireIceElectricPoison");
}

}  // namespace
}  // namespace Quarrow
