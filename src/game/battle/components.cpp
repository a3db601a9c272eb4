/*
 * Registers the component classes of the battle in one function, in groups that roughly follow the
 * battle's folders: flow and hero, monsters, balls and skills, then visuals.
 */
#include "game/battle/components.h"

#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/flow/game_speed_manager.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero.h"
#include "game/battle/monsters/debuff_eff.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/monsters/occupied_area.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/damage_text.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fly_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "game/battle/visuals/line_dots_painter.h"

namespace Quarrow {

void RegisterBattleComponents() {
  RegisterComponents<GameMgr, GameSpeedManager, LevelMgr, Hero>();
  RegisterComponents<DebuffEff, Monster, MonsterMgr, OccupiedArea>();
  // BulletInfo and TypeEffect are left out because they are plain structs, not components; they
  // are reached through the lists that BulletInfos describes.
  RegisterComponents<BaseBullet, BulletInfos, ShootManager, SkillDamageManager>();
  RegisterComponents<DamageText, DamageTextMgr, EffectMgr, FlyMgr, FragmentCube, FragmentMgr,
                     LightningEffectManager, LineDotsPainter, ManagerInitializer, PoolEffect>();
}

}  // namespace Quarrow
