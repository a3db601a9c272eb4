// Watches the scene's lightning lines for a while, warns of those that linger without a target, and
// at the end judges how many are left.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow::Test {

class LightningEffectBugTest final : public Component {
 public:
  static void Describe(Schema<LightningEffectBugTest>& s);

  void ManualClearAllEffects();
  void GetStatusReport();

  void OnFirstFrame() override;
  void OnUpdate() override;

  bool enableDebugLog = true;
  float testDuration = 30;

  int currentActiveEffects = 0;
  float testStartTime = 0;
  bool testCompleted = false;

 private:
  Routine Monitor();
  void WarnOfLeaks() const;
  void LogOutcome() const;
};

}  // namespace Quarrow::Test
