// Other rows for the battle's skill-ball table. The table is read-only once loaded, so a test that
// needs other values loads a table of changed rows: every lookup answers from it at once, and each
// ball set up afterwards reads it; a ball set up before keeps the rows it had.
#pragma once

#include <functional>
#include <vector>

#include "game/services/bullet_type.h"
#include "game/services/tables/skill_ball_table.h"

namespace Quarrow {

// The rows that the battle has now, as `edit` leaves them.
void EditSkillRows(const std::function<void(std::vector<SkillBallInfo>&)>& edit);
void EditSkillRow(BulletType type, const std::function<void(SkillBallInfo&)>& edit);  // Each one.

void LoadShippedSkillRows();

}  // namespace Quarrow
