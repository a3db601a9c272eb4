// The skills that take time: the electric chain, the laser and the thunderstorm.

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/random.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/tween/tween.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/battle/flow/game_mgr.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/skills/targets.h"
#include "game/battle/visuals/lightning_effect_manager.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float kHopSeconds = 0.2f;
constexpr float kBoltFadeSeconds = 0.2f;

constexpr float kLaserRange = 100;
constexpr float kLaserSeconds = 0.3f;  // From choosing the targets to hurting them.
constexpr float kLaserFalloff = 0.85f;
constexpr float kLaserFloorShare = 0.05f;
constexpr float kBeamWidth = 0.8f;
constexpr float kBeamFadeSeconds = 0.2f;
constexpr Vec3 kBeamLift{0, 0.5f, 0};
// The order matters: ShootLaser takes the first two for a plain beam along the lane, and all four
// when it also goes across.
constexpr std::array<Vec3, 4> kBeamDirections{{{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}};

constexpr float kStormSeconds = 5;
constexpr float kStormInterval = 0.5f;
constexpr float kStormRadius = 2;
constexpr float kStormShare = 0.3f;
constexpr float kStormScale = 2;
constexpr Vec3 kStrikeHeight{0, 2, 0};
constexpr float kStrikeScale = 0.5f;
constexpr float kStrikeSeconds = 0.3f;

// The monsters that a chain has reached, in order.
class Chain {
 public:
  void Add(Ref<Monster> monster) { mLinks.push_back({monster, Time::Now()}); }
  int Length() const { return Count(mLinks); }

  // Whether it may not hop to that monster now.
  bool Bars(Ref<Monster> monster) const {
    // Without kReturningChains one link bars a monster for the rest of the chain. With it, a link
    // bars only until it is kReturningChains.seconds old, and a recent link still bars a monster
    // that also has an old one.
    return std::ranges::any_of(mLinks, [&](const Link& link) {
      return link.monster == monster &&
             (!mMayReturn || Time::Now() - link.time < kReturningChains.seconds);
    });
  }

  // A monster that the chain reached twice is attacked twice, unless it leaves play in between,
  // since the check is made afresh before each attack.
  void Discharge(const AttackAbility& ability) const {
    for (const Link& link : mLinks) {
      if (IsInPlay(link.monster)) link.monster->BeAttacked(ability);
    }
  }

 private:
  struct Link {
    Ref<Monster> monster;
    float time;
  };

  std::vector<Link> mLinks;
  bool mMayReturn = HeroHas(kReturningChains);
};

// The lightning manager may destroy a bolt at any time.
Ref<Object> MakeBolt(Vec3 position, Ref<Object> target) {
  // MakeLightning does not register the bolt, so the callers here destroy it themselves.
  // LightningEffectManager::ClearAllEffects still finds it, because that also destroys active
  // lines which were never registered. A caller that has waited must therefore test its bolt
  // before using it.
  return MakeLightning(ShootManager::Instance()->lightingRenderer, position, target)->Owner();
}

// Draws the bolt's tail in to its head, and then destroys it.
void Retract(Ref<Object> bolt) {
  if (!bolt) return;
  const Ref<LineRenderer> line = bolt->Get<LineRenderer>();
  // The goal is read once, here: point 0 slides to where point 1 stands now, and does not follow
  // it if it moves later.
  TweenValue<Vec3>(
      bolt, [line] { return At(line->points, 0); },
      [line](Vec3 tail) { At(line->points, 0) = tail; }, At(line->points, 1), kBoltFadeSeconds)
      .OnComplete([bolt] { bolt->Destroy(); });
}

Ref<LineRenderer> MakeBeam(Vec3 position, Vec3 direction) {
  const Ref<LineRenderer> beam = Instantiate(ShootManager::Instance()->laserRenderer,
                                             position + kBeamLift, LookRotation(direction));
  beam->SetWidth(kBeamWidth);
  return beam;
}

void FadeOut(Ref<LineRenderer> beam) {
  TweenValue<float>(
      beam, [] { return kBeamWidth; }, [beam](float width) { beam->SetWidth(width); }, 0,
      kBeamFadeSeconds)
      .OnComplete([beam] { beam->Owner().Destroy(); });
}

// Nearest first, each a little less than the one before.
void BurnThrough(Targets targets, Vec3 origin, const AttackAbility& ability) {
  // This has to come before the sort, which reads the position of every entry and would fail on a
  // monster that is gone.
  std::erase_if(targets, std::not_fn(IsInPlay));
  std::ranges::stable_sort(targets, {}, [&](Ref<Monster> target) {
    return glm::distance(target->Owner().Position(), origin);
  });
  const int least = RoundToInt(ability.ATK * kLaserFloorShare);
  int damage = ability.ATK;
  for (const Ref<Monster> target : targets) {
    // An earlier hit in this loop may have taken the monster out of play, for instance when it is
    // listed for several colliders. Skipping it here also leaves the damage as it was for the next
    // target.
    if (!IsInPlay(target)) continue;
    target->BeAttacked(ability.Derive(damage));
    // With an ATK of 100 the hits are 100, 85, 72, 61 and so on, each rounded before the next is
    // derived from it, and they stop falling at 5.
    damage = std::max(least, RoundToInt(damage * kLaserFalloff));
  }
}

}  // namespace

void SkillDamageManager::ElectricAroundMonster(Ref<Monster> monster, int electricCount,
                                               const AttackAbility& ability) {
  if (!IsInPlay(monster)) return;
  PlayFeedback(GameFeedbackType::Skill_ElectricChain);
  // ElectricAround adds the hops of kLongChains on top of these, so those also count for a chain
  // that is started without this method.
  StartRoutine(ElectricAround(monster, electricCount + HeroCount(kChainSurgeHops),
                              ability.Derive(HeroScaled(kChainSurge, ability.ATK))));
}

Routine SkillDamageManager::ElectricAround(Ref<Monster> monster, int electricCount,
                                           AttackAbility ability) {
  Chain chain;
  for (int hops = electricCount + HeroCount(kLongChains); hops > 0; --hops) {
    // A halted battle drops the whole chain without hurting anyone. Running out of monsters only
    // breaks out of the loop, so those already reached are still hurt.
    if (!GameMgr::IsGaming()) co_return;
    if (!monster) break;
    Targets candidates = MonstersAround(*monster, electricCheckRange);
    std::erase_if(candidates, [&](Ref<Monster> candidate) { return chain.Bars(candidate); });
    if (candidates.empty()) break;

    // The candidates hold an entry for each collider, so a monster with two of them is twice as
    // likely to be picked as a monster with one.
    const Ref<Monster> next = Random().Pick(candidates);
    const Ref<Object> bolt = MakeBolt(monster->Owner().Position(), next->Owner());
    co_await Seconds(HeroSeconds(kQuickChains, kHopSeconds));
    if (!GameMgr::IsGaming()) {
      if (bolt) bolt->Destroy();
      co_return;
    }
    Retract(bolt);

    monster = next;
    // Only the monsters hopped to become links, so the one that the chain starts from is hurt only
    // if a hop comes back to it. The target may have gone during the wait: it still counts toward
    // the length, but it gets no storm and the next hop ends the chain.
    chain.Add(monster);
    if (monster && HeroHas(kThunderstorms) && chain.Length() >= HeroCount(kThunderstorms)) {
      StartRoutine(CreateThunderstorm(monster->Owner().Position(), ability));
    }
  }
  // kHighVoltage is applied only here, so the storms started above work from the ATK without it.
  chain.Discharge(ability.Derive(HeroScaled(kHighVoltage, ability.ATK)));
}

void SkillDamageManager::ShootLaserMonster(Ref<Monster> monster, bool max,
                                           const AttackAbility& ability) {
  if (!IsInPlay(monster)) return;
  PlayFeedback(GameFeedbackType::Skill_LaserBeam);
  StartRoutine(ShootLaser(monster, max, ability));
}

Routine SkillDamageManager::ShootLaser(Ref<Monster> monster, bool max, AttackAbility ability) {
  if (!monster) co_return;
  Targets targets;
  std::vector<Ref<LineRenderer>> beams;
  for (const Vec3& direction : std::span(kBeamDirections).first(max ? 4 : 2)) {
    // The targets are settled now, before the wait. A monster that walks into a beam later is not
    // hurt, and one that steps out of it still is.
    const Targets inLine =
        MonstersInLine(*monster, direction, kLaserRange, ShootManager::Instance()->monsterMask);
    targets.insert(targets.end(), inLine.begin(), inLine.end());
    beams.push_back(MakeBeam(monster->Owner().Position(), direction));
  }

  co_await Seconds(kLaserSeconds);
  std::ranges::for_each(beams, FadeOut);
  // MonstersInLine leaves out the monster that the beams start from, so it is added here. At
  // distance 0 it sorts first and takes the full ATK. If it has gone meanwhile, BurnThrough drops
  // its entry and still hurts the others.
  targets.push_back(monster);
  BurnThrough(std::move(targets), monster ? monster->Owner().Position() : Vec3(0), ability);
}

Routine SkillDamageManager::CreateThunderstorm(Vec3 position, AttackAbility ability) {
  // The storm has no target. The manager's sweep for lost targets covers registered effects only,
  // so it does not remove this one.
  const Ref<Object> storm = MakeBolt(position, {});
  storm->SetLocalScale(kStormScale);
  const AttackAbility strike = ability.Derive(RoundToInt(ability.ATK * kStormShare));

  // Strikes fall at 0, 0.5 and so on up to 4.5 seconds, ten in all. The monsters are looked up
  // anew for each, so those that enter or leave the circle are noticed. After a halt the storm
  // ends at the next check, up to half a second later.
  for (float elapsed = 0; elapsed < kStormSeconds && GameMgr::IsGaming();
       elapsed += kStormInterval) {
    for (const Ref<Monster> target : MonstersWithin(position, kStormRadius, Monster::Mask())) {
      if (!IsInPlay(target)) continue;
      const Ref<Object> bolt = MakeBolt(position + kStrikeHeight, target->Owner());
      bolt->SetLocalScale(kStrikeScale);
      // This is shorter than kStormInterval, so the bolts of one strike are due to vanish before
      // the next strike.
      bolt->Destroy(kStrikeSeconds);
      target->BeAttacked(strike);
    }
    co_await Seconds(kStormInterval);
  }
  if (storm) storm->Destroy();
}

}  // namespace Quarrow
