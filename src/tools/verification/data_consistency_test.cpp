/*
 * Reads rows of the skill-ball table and reports in the log, which is the only result.
 * VerifyDataConsistency first makes sure that there is something to read, then passes one ball
 * after another to VerifyBall. That function compares the row with the expected values, or just
 * lists it when none are given.
 */
#include "tools/verification/data_consistency_test.h"

#include <optional>

#include "engine/core/log.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "tools/verification/skill_rows.h"

namespace Quarrow {
namespace {

// Without `expected`, any values pass.
void VerifyBall(BulletType type, std::string_view name, std::optional<LevelArray> expected = {}) {
  // A missing row ends the check of this ball alone; the caller goes on with the next.
  const SkillBallInfo* row = SkillRow(type);
  if (!row) return Log::Error("  ✗ 未找到{0}数据", name);

  const LevelArray values = GetLevelArray(*row);
  const std::string listing = Format("{0} (ID: {1}): [{2}]", name, row->ID, JoinValues(values));
  if (expected) {
    Log::Info("{0} - 期望: [{1}]", listing, JoinValues(*expected));
    // The whole arrays are compared, so one differing level is enough for a cross. It is logged as
    // information, not as an error.
    Log::Info(values == *expected ? "  ✓ {0}数值正确" : "  ✗ {0}数值错误", name);
  } else {
    Log::Info(listing);
    Log::Info("  ✓ {0}数据读取成功", name);
  }
}

}  // namespace

void DataConsistencyTest::Describe(Schema<DataConsistencyTest>& s) {
  s.Command("验证数据源一致性", &DataConsistencyTest::VerifyDataConsistency);
}

void DataConsistencyTest::VerifyDataConsistency() {
  Log::Info("=== iOS数据兼容性验证开始 ===");
  // After an early return the closing line is absent from the log, which tells a run that stopped
  // from one that finished.
  if (!SkillRowsAtHandOrLog()) return;
  const Ref<SkillDamageManager> manager = SkillDamageManager::Instance();
  if (manager->skillBallInfoList().empty()) {
    return Log::Error("SkillDamageManager.skillBallInfoList为空!");
  }

  Log::Info("✓ SkillBallData加载成功，共{0}个技能球", Count(manager->skillBallInfoList()));
  VerifyLaserBall();
  VerifyHealBall();
  VerifyElectricBall();
  VerifyPoisonBall();
  Log::Info("=== 数据一致性验证完成 ===");
}

void DataConsistencyTest::VerifyLaserBall() {
  VerifyBall(BulletType::Laser, "激光球", kLaserValues);
}
void DataConsistencyTest::VerifyHealBall() { VerifyBall(BulletType::Heal, "生命球", kHealValues); }
void DataConsistencyTest::VerifyElectricBall() { VerifyBall(BulletType::Electric, "闪电球"); }
void DataConsistencyTest::VerifyPoisonBall() { VerifyBall(BulletType::Poison, "毒素球"); }

}  // namespace Quarrow
