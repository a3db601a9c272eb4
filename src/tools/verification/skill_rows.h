// What the checks of the skill-ball table share: the way to its rows, and the values that some rows
// are meant to have.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/services/bullet_type.h"
#include "game/services/tables/skill_ball_table.h"

namespace Quarrow {

inline constexpr int kCheckedLevels = 5;

using LevelArray = std::array<int, kCheckedLevels>;  // From level 1.

inline constexpr LevelArray kLaserValues{20, 30, 30, 40, 50};
inline constexpr LevelArray kHealValues{5, 8, 12, 15, 20};
inline constexpr LevelArray kIceDurations{2, 3, 4, 5, 6};        // In seconds.
inline constexpr LevelArray kFreezeChances{10, 15, 20, 25, 30};  // In percent.

// Whether the running game's skill-ball table is at hand, as every check of it must first ask.
// Outside a running game it is not, and this logs that as an error: the check has nothing to read.
bool SkillRowsAtHandOrLog();

// The running game's row of that type, or null. Raises outside a running game.
const SkillBallInfo* SkillRow(BulletType type);

LevelArray GetLevelArray(const SkillBallInfo& info);
std::string JoinValues(const LevelArray& values);  // "5, 8, 12, 15, 20"

// Logs `heading`, then one line for each named field, "名称: …", behind `indent`.
using Fields = std::vector<std::pair<std::string_view, std::string>>;
void Introduce(std::string_view heading, std::string_view indent, const Fields& fields);

constexpr const char* Verdict(bool correct) { return correct ? "✓ 正确" : "✗ 错误"; }

// A roll for a simulation. It leaves the battle's own random numbers alone.
bool SimulateChance(int percent);

}  // namespace Quarrow
