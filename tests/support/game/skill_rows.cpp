/*
 * Changes the battle's skill rows by loading a whole new table. Each edit starts from the rows in
 * force, so edits add up until LoadShippedSkillRows puts the shipped ones back.
 */
#include "support/game/skill_rows.h"

#include "engine/core/names.h"
#include "engine/scene/resources.h"
#include "game/battle/skills/skill_damage_manager.h"

namespace Quarrow {

void EditSkillRows(const std::function<void(std::vector<SkillBallInfo>&)>& edit) {
  SkillDamageManager& skills = *SkillDamageManager::Instance();
  const Asset<SkillBallExcelData> table = MakeAsset<SkillBallExcelData>();
  table->SkillBallInfoList = skills.skillBallInfoList();
  // Works on a copy, which the battle sees once it is loaded below.
  edit(table->SkillBallInfoList);
  skills.LoadSkillBallTable(table);
}

void EditSkillRow(BulletType type, const std::function<void(SkillBallInfo&)>& edit) {
  EditSkillRows([&](std::vector<SkillBallInfo>& rows) {
    for (SkillBallInfo& row : rows) {
      // Rows name their type as text. Without a match, the same rows are loaded again.
      if (row.Type == EnumName(type)) edit(row);
    }
  });
}

void LoadShippedSkillRows() {
  SkillDamageManager::Instance()->LoadSkillBallTable(
      Resources::Load<SkillBallExcelData>(SkillBallExcelData::kPath));
}

}  // namespace Quarrow
