/*
 * Gives the table checks their rows, level values and log layout, and the rolls for their
 * simulations. Rows come from the running game's SkillDamageManager, so a check calls
 * SkillRowsAtHandOrLog before it asks for one.
 */
#include "tools/verification/skill_rows.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {
namespace {

// Seeded from the world's setup, so the same seed and the same order of rolls give the same
// outcome.
struct SimulationDice final : Service {
  Generator generator{World::Current().Setup().seed};
};

constexpr char kNotRunning[] = "只有在游戏运行时才能检查技能球数据";

}  // namespace

bool SkillRowsAtHandOrLog() {
  if (SkillDamageManager::Instance()) return true;
  Log::Error(kNotRunning);
  return false;
}

const SkillBallInfo* SkillRow(BulletType type) {
  const Ref<SkillDamageManager> manager = SkillDamageManager::Instance();
  // Raises where SkillRowsAtHandOrLog only logs, so a null result means one thing: the type has no
  // row.
  if (!manager) throw Error(kNotRunning);
  return manager->GetSkillInfoByType(type);
}

LevelArray GetLevelArray(const SkillBallInfo& info) {
  LevelArray values{};
  // Levels count from 1 and the array from 0, so values[0] holds level 1.
  for (int i = 0; i < kCheckedLevels; ++i) values[i] = info.GetLevelValue(i + 1);
  return values;
}

std::string JoinValues(const LevelArray& values) {
  std::vector<std::string> texts;
  for (const int value : values) texts.push_back(ToText(value));
  return Join(texts, ", ");
}

void Introduce(std::string_view heading, std::string_view indent, const Fields& fields) {
  Log::Info("{0}", heading);
  for (const auto& [name, value] : fields) Log::Info("{0}{1}: {2}", indent, name, value);
}

bool SimulateChance(int percent) {
  return World::Current().Get<SimulationDice>().generator.Chance(percent);
}

}  // namespace Quarrow
