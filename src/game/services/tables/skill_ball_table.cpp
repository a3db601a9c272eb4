#include "game/services/tables/skill_ball_table.h"

namespace Quarrow {
namespace {

// An offer card shows one pip a level.
constexpr int kMostLevels = 20;

}  // namespace

void SkillBallInfo::Describe(Schema<SkillBallInfo>& s) {
  s.Setting("ID", &SkillBallInfo::ID);
  s.Setting("Type", &SkillBallInfo::Type);
  s.Setting("Name", &SkillBallInfo::Name);
  s.Setting("Description", &SkillBallInfo::Description);
  s.Setting("Attack", &SkillBallInfo::Attack);
  s.Setting("LevelUpAddValue", &SkillBallInfo::LevelUpAddValue);
  s.Setting("MaxLevel", &SkillBallInfo::MaxLevel).Limits(1, kMostLevels);
  s.Setting("PreSkillID", &SkillBallInfo::PreSkillID);
  s.Setting("PrefabsName", &SkillBallInfo::PrefabsName);
  s.Setting("LevelValues", &SkillBallInfo::LevelValues);
}

int SkillBallInfo::GetLevelValue(int level) const {
  return level >= 1 && level <= Count(LevelValues) ? LevelValues[level - 1] : 0;
}

void SkillBallExcelData::Describe(Schema<SkillBallExcelData>& s) {
  s.Setting("SkillBallInfoList", &SkillBallExcelData::SkillBallInfoList);
}

}  // namespace Quarrow
