#include "game/battle/components.h"

#include "game/battle/balls/shoot_manager.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/damage_text.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fly_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "game/battle/visuals/line_dots_painter.h"

namespace Quarrow {

void RegisterBattleComponents() {
  RegisterComponents<BaseBullet, BulletInfos, ShootManager, SkillDamageManager>();
  RegisterComponents<DamageText, DamageTextMgr, EffectMgr, FlyMgr, FragmentCube, FragmentMgr,
                     LightningEffectManager, LineDotsPainter, ManagerInitializer, PoolEffect>();
}

}  // namespace Quarrow
