/*
 * Decides whether a hit starts a chain and lets the chain strike after a short wait. The roll
 * comes before the cooldown, so a failed roll does not use it up. Each target then gets a routine
 * of its own, run by the ball, which draws the line, waits, and strikes only if the battle and the
 * target are still in play.
 */
#include "game/battle/skills/crit_chain.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/skills/targets.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float critChainCooldown = 2;
constexpr float kChainFactor = 2;  // On both the attack and the critical chance.
constexpr float kStrikeDelay = 0.1f;
constexpr float kLineSeconds = 0.5f;

// One for all balls, and for all the battles of a run.
struct CritChainClock final : Service {
  float lastCritChainTime = 0;
};

// Everything is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's attack would dangle by the time of the strike.
Routine CreateCritChainEffect(Vec3 startPos, Ref<Monster> target, AttackAbility chainAab) {
  const Ref<LightningLine> lightning = ShootManager::Instance()->lightingRenderer;
  if (!lightning || !target) co_return;
  const Ref<LightningEffectManager> manager = LightningEffectManager::EnsureInstance();
  const Ref<LightningLine> line =
      manager->CreateManagedEffect(lightning, startPos, target->Owner(), kLineSeconds);

  co_await Seconds(kStrikeDelay);
  if (!GameMgr::IsGaming()) {
    manager->DestroyEffect(line);
  } else if (IsInPlay(target)) {
    target->BeAttacked(chainAab);
  }
}

void ExecuteCritChain(BaseBullet& ball, Monster& originMonster, const AttackAbility& aab) {
  Targets targets = MonstersAround(originMonster, kCritChainRadius);
  if (targets.empty()) return;
  targets.resize(std::min(Count(targets), HeroCount(kCritChain)));

  AttackAbility chainAab = aab.Derive(RoundToInt(aab.ATK * kChainFactor));
  // The chance is doubled along with the attack: 30 at 0.3 strikes for 60 at 0.6.
  chainAab.Crit *= kChainFactor;
  for (const Ref<Monster> target : targets) {
    ball.StartRoutine(CreateCritChainEffect(originMonster.Owner().Position(), target, chainAab));
  }
  PlayFeedback(GameFeedbackType::Skill_CritChain);
}

}  // namespace

void ProcessCritChainMaster(BaseBullet& ball, Monster& monster, const AttackAbility& aab) {
  if (Random().Roll() > aab.Crit) return;
  float& lastCritChainTime = World::Current().Get<CritChainClock>().lastCritChainTime;
  if (Time::Now() - lastCritChainTime < critChainCooldown) return;
  // Set before the search for targets, so a hit with no neighbour in reach uses up the cooldown as
  // well.
  lastCritChainTime = Time::Now();
  ExecuteCritChain(ball, monster, aab);
}

}  // namespace Quarrow
