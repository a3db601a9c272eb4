#include "game/services/tables/skill_ball_table.h"

#include <algorithm>

namespace Quarrow {
namespace {

// An offer card shows one pip a level.
constexpr int kMostLevels = 20;

// Percents, seconds, layers or the hops of a chain, by type; a chain takes time over each hop.
constexpr int kLargestLevelValue = 1000;

// Percents of the hero's attack. A ball may deal nothing and only slow, freeze or poison.
constexpr int kLargestAttack = 10'000;

}  // namespace

void SkillBallInfo::Describe(Schema<SkillBallInfo>& s) {
  s.Setting("ID", &SkillBallInfo::ID);
  s.Setting("Type", &SkillBallInfo::Type);
  s.Setting("Name", &SkillBallInfo::Name);
  s.Setting("Description", &SkillBallInfo::Description);
  s.Setting("Attack", &SkillBallInfo::Attack).Limits(0, kLargestAttack);
  s.Setting("LevelUpAddValue", &SkillBallInfo::LevelUpAddValue).Limits(0, kLargestAttack);
  s.Setting("MaxLevel", &SkillBallInfo::MaxLevel).Limits(1, kMostLevels);
  s.Setting("PreSkillID", &SkillBallInfo::PreSkillID);
  s.Setting("PrefabsName", &SkillBallInfo::PrefabsName);
  s.Setting("LevelValues", &SkillBallInfo::LevelValues).Limits(0, kLargestLevelValue);
}

int SkillBallInfo::GetLevelValue(int level) const {
  return level >= 1 && level <= Count(LevelValues) ? LevelValues[level - 1] : 0;
}

void SkillBallExcelData::Describe(Schema<SkillBallExcelData>& s) {
  s.Setting("SkillBallInfoList", &SkillBallExcelData::SkillBallInfoList);
}

const SkillBallInfo* SkillBallExcelData::RowOf(BulletType type) const {
  const auto names = EnumNames<BulletType>();
  const std::string_view name = At(names, static_cast<int>(type));
  const auto found = std::ranges::find(SkillBallInfoList, name, &SkillBallInfo::Type);
  return found == SkillBallInfoList.end() ? nullptr : &*found;
}

}  // namespace Quarrow
