/*
 * Counts lightning in two ways: by walking the active lines of the scene, and by asking the
 * manager. OnFirstFrame notes the time and starts Monitor, which looks for leftovers at intervals,
 * while OnUpdate refreshes the manager's count and ends the test when its time is up. The two
 * share testCompleted, which also ends Monitor's loop. Warnings and the outcome are logged only
 * with enableDebugLog on.
 */
#include "tools/verification/lightning_effect_bug_test.h"

#include "engine/core/log.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/battle/visuals/lightning_effect_manager.h"

namespace Quarrow::Test {
namespace {

constexpr float kSecondsBetweenLooks = 1;
// Ten are still accepted; the warning starts at eleven.
constexpr int kMostActiveEffects = 10;
// No line left is a pass, one to four give a warning, and five or more an error.
constexpr int kLeftoversThatFail = 5;

struct Census {
  int total = 0;
  int withoutTarget = 0;
};

// Walks the scene afresh on each call, so the result holds only for that moment.
Census CountLines() {
  Census census;
  ForEachActive<LightningLine>([&census](const LightningLine& line) {
    ++census.total;
    if (!line.Target()) ++census.withoutTarget;
  });
  return census;
}

}  // namespace

void LightningEffectBugTest::Describe(Schema<LightningEffectBugTest>& s) {
  using Self = LightningEffectBugTest;
  s.Header("调试信息");
  s.Setting("enableDebugLog", &Self::enableDebugLog);
  s.Setting("testDuration", &Self::testDuration).Tooltip("按游戏时间的秒计");
  s.Header("测试状态");
  s.Setting("currentActiveEffects", &Self::currentActiveEffects);
  s.Setting("testStartTime", &Self::testStartTime);
  s.Setting("testCompleted", &Self::testCompleted);
  s.Command("Clear All Lightning Effects", &Self::ManualClearAllEffects);
  s.Command("Get Status Report", &Self::GetStatusReport);
}

void LightningEffectBugTest::ManualClearAllEffects() {
  const Ref<LightningEffectManager> manager = LightningEffectManager::Instance();
  if (!manager) return;
  manager->ClearAllEffects();
  Log::Info("[LightningEffectBugTest] 手动清理所有闪电特效");
}

void LightningEffectBugTest::GetStatusReport() {
  const Census lines = CountLines();
  Log::Info("[LightningEffectBugTest] 状态报告:");
  Log::Info("- 总特效数: {0}", lines.total);
  Log::Info("- 有效目标: {0}", lines.total - lines.withoutTarget);
  Log::Info("- 空目标: {0}", lines.withoutTarget);
  // This count dates from the last OnUpdate, while the lines were counted just now, so right after
  // a clearing the two may disagree.
  Log::Info("- 管理器活跃数: {0}", currentActiveEffects);
}

void LightningEffectBugTest::OnFirstFrame() {
  testStartTime = Time::Now();
  StartRoutine(Monitor());
  if (enableDebugLog) {
    Log::Info("[LightningEffectBugTest] 开始监控闪电特效，测试时长: {0} 秒", testDuration);
  }
}

void LightningEffectBugTest::OnUpdate() {
  // The flag lets this happen once. With a start at 2 and a duration of 30, the first frame later
  // than 32 ends the test.
  if (!testCompleted && Time::Now() - testStartTime > testDuration) {
    testCompleted = true;
    // Runs before the refresh below, so the manager's count that it logs is from an earlier frame.
    if (enableDebugLog) LogOutcome();
  }
  // Goes on after the test has ended, to keep the status report current. Without a manager the
  // last count stands.
  if (const Ref<LightningEffectManager> manager = LightningEffectManager::Instance()) {
    currentActiveEffects = manager->GetActiveEffectCount();
  }
}

Routine LightningEffectBugTest::Monitor() {
  while (!testCompleted) {
    // The wait comes first, so lines get a second before the first look. If the test ends during a
    // wait, one more look follows before the loop stops.
    co_await Seconds(kSecondsBetweenLooks);
    if (enableDebugLog) WarnOfLeaks();
  }
}

void LightningEffectBugTest::WarnOfLeaks() const {
  if (const int strays = CountLines().withoutTarget; strays > 0) {
    Log::Warning("[LightningEffectBugTest] 发现 {0} 个目标为空的闪电特效，可能存在内存泄露",
                 strays);
  }
  if (currentActiveEffects > kMostActiveEffects) {
    Log::Warning("[LightningEffectBugTest] 活跃的闪电特效过多: {0}，建议检查清理机制",
                 currentActiveEffects);
  }
}

void LightningEffectBugTest::LogOutcome() const {
  // Lines that still have a target count as well, so lightning that strikes just as the time runs
  // out keeps the test from passing.
  const int left = CountLines().total;
  Log::Info("[LightningEffectBugTest] 测试完成！");
  Log::Info("[LightningEffectBugTest] 最终场景中闪电特效数量: {0}", left);
  Log::Info("[LightningEffectBugTest] 管理器中活跃特效数量: {0}", currentActiveEffects);
  if (left == 0) {
    Log::Info("[LightningEffectBugTest] ✅ 测试通过：所有闪电特效都已正确清理");
  } else if (left < kLeftoversThatFail) {
    Log::Warning(
        "[LightningEffectBugTest] ⚠️  "
        "少量闪电特效残留，可能是正常的延迟清理");
  } else {
    Log::Error("[LightningEffectBugTest] ❌ 测试失败：发现大量闪电特效残留，清理机制可能存在问题");
  }
}

}  // namespace Quarrow::Test
