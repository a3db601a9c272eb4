// The skill-ball table: one row for each type of ball.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "game/services/bullet_type.h"

namespace Quarrow {

struct SkillBallInfo {
  static void Describe(Schema<SkillBallInfo>& s);

  // Levels count from 1; outside the row, the value is 0.
  int GetLevelValue(int level) const;

  int ID = 0;
  std::string Type;  // The name of a BulletType.
  std::string Name;
  std::string Description;
  int Attack = 0;             // At level 1, in percent of the hero's attack.
  float LevelUpAddValue = 0;  // Percent added for each further level.
  int MaxLevel = 0;
  int PreSkillID = 0;
  std::string PrefabsName;
  std::vector<int> LevelValues = std::vector<int>(5);  // What they mean depends on the type.
};

struct SkillBallExcelData : Resource {
  static constexpr char kPath[] = "Excels/SkillBallData";

  static void Describe(Schema<SkillBallExcelData>& s);

  // The first row whose Type names that type, or null.
  const SkillBallInfo* RowOf(BulletType type) const;

  std::vector<SkillBallInfo> SkillBallInfoList;
};

}  // namespace Quarrow
