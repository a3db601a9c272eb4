// Other rows for the battle's skill-ball table. The table is read-only once loaded, so a test that
// needs other values loads a table of changed rows: every lookup answers from it at once, each ball
// set up afterwards reads it, and a ball set up before reads it at its next shot or level (keeping
// the rows it had while the new table lacks a row of one of its types).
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
