// The events that the battle and the screens announce by sound and vibration.
#pragma once

namespace Quarrow {

enum class GameFeedbackType {
  // The shots follow BulletType, value for value.
  BallShoot_Normal,
  BallShoot_Fire,
  BallShoot_FireMax,
  BallShoot_Ice,
  BallShoot_IceMax,
  BallShoot_Electric,
  BallShoot_ElectricMax,
  BallShoot_Poison,
  BallShoot_PoisonMax,
  BallShoot_Penetrate,
  BallShoot_Split,
  BallShoot_Speed,
  BallShoot_Laser,
  BallShoot_Mini,
  BallShoot_Crit,
  BallShoot_Heal,

  Ball_HitWall,
  Ball_HitMonster,
  Ball_Penetrate,
  Ball_BackToPlayer,

  Monster_TakeDamage,
  Monster_Death,
  Monster_Critical,

  Skill_Explosion,
  Skill_ElectricChain,
  Skill_LaserBeam,
  Skill_Split,
  Skill_FatalStrike,
  Skill_CritChain,

  UI_SkillHover,
  UI_SkillSelect,
  UI_SkillDrag,
  UI_SkillPlace,
  UI_SkillMix,
  UI_MixSuccess,
  UI_ButtonClick,
  UI_PanelOpen,
  UI_PanelClose,

  Game_LevelStart,
  Game_LevelComplete,
  Game_LevelFail,
  Game_Pause,
  Game_Resume,
};

}  // namespace Quarrow
