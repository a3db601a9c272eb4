/*
 * Registers the components of the tools folder, in groups that follow their namespaces, by passing
 * each type to a template.
 */
#include "tools/components.h"

#include "tools/balance/balance_validator.h"
#include "tools/drawing/draw_tool.h"
#include "tools/helpers/fps_display.h"
#include "tools/helpers/movers.h"
#include "tools/helpers/recording_overlay.h"
#include "tools/verification/data_consistency_test.h"
#include "tools/verification/hero2_skill_test.h"
#include "tools/verification/ice_ball_effect_test.h"
#include "tools/verification/lightning_effect_bug_test.h"
#include "tools/verification/max_ball_effect_test.h"
#include "tools/verification/skill_ball_damage_test.h"
#include "tools/verification/skill_data_verification_test.h"

namespace Quarrow {

// A new tool component needs its header above and its name in a list here before content files can
// use it. Names are looked up from Quarrow, so types in nested namespaces are qualified.
void RegisterToolComponents() {
  RegisterComponents<GameCore::Manager::BalanceValidator>();
  RegisterComponents<DataConsistencyTest, IceBallEffectTest, MaxBallEffectTest, SkillBallDamageTest,
                     SkillDataVerificationTest, Test::Hero2SkillTest,
                     Test::LightningEffectBugTest>();
  RegisterComponents<AutoMove, AutoRotate, CanvasControl, DrawTool, FPSDisplay, HandUI>();
}

}  // namespace Quarrow
