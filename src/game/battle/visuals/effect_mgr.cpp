/*
 * Plays effects in two ways. Copies are instantiated, played and given a time after which they are
 * destroyed. Pooled effects are listed as working while the fixed step counts their time; those
 * that have played out are queued, and the late update returns them to their pools. The queue
 * keeps the working list unchanged while the fixed step walks it.
 */
#include "game/battle/visuals/effect_mgr.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/graphics/effects/particle_system.h"
#include "game/battle/flow/step_timer.h"

namespace Quarrow {
namespace {

constexpr float kPooledEffectSeconds = 3;

// Each list of templates holds one for each type, in the order of the types.
constexpr int kEffectTypes = static_cast<int>(EffectType::GoldCoin) + 1;

}  // namespace

void PlayOnce(Ref<Object> effect, Vec3 position, Quat rotation, float seconds) {
  if (!effect) return;
  const Ref<Object> copy = Instantiate(effect, position, rotation);
  if (const Ref<ParticleSystem> particles = copy->Get<ParticleSystem>()) particles->Play();
  copy->Destroy(seconds);
}

void PoolEffect::Describe(Schema<PoolEffect>& s) {
  s.Setting("effectType", &PoolEffect::effectType).Tooltip("决定它回到哪个对象池");
}

bool PoolEffect::Advance() { return TimerFires(mCountTime, kPooledEffectSeconds); }

void EffectMgr::Describe(Schema<EffectMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("particleEffectLifetime", &EffectMgr::particleEffectLifetime).Tooltip("单位为秒");
  s.Setting("particleEffectPrefabs", &EffectMgr::particleEffectPrefabs)
      .Tooltip("依次为 HitBreak、Smoke、GoldCoin")
      .Required(kEffectTypes);
  s.Setting("poolEffectPrefabs", &EffectMgr::poolEffectPrefabs)
      .Tooltip("顺序相同")
      .Required(kEffectTypes);
  s.Setting("normalMergeEffectPrefab", &EffectMgr::normalMergeEffectPrefab);
  s.Setting("fiveLevelMergeEffectPrefab", &EffectMgr::fiveLevelMergeEffectPrefab);
}

void EffectMgr::PlayEffect(EffectType rEffectType, Vec3 rPos, Quat rRotation, float duration) {
  PlayOnce(At(particleEffectPrefabs, static_cast<int>(rEffectType)), rPos, rRotation,
           duration == 0 ? particleEffectLifetime : duration);
}

void EffectMgr::PlayNormalMergeEffect(Vec3 rPos) {
  PlayOnce(normalMergeEffectPrefab, rPos, kUnrotated, particleEffectLifetime);
}

void EffectMgr::PlayFiveLevelMergeEffect(Vec3 rPos) {
  PlayOnce(fiveLevelMergeEffectPrefab, rPos, kUnrotated, particleEffectLifetime);
}

Ref<PoolEffect> EffectMgr::PlayEffectByPool(EffectType rEffectType, Vec3 rPos, Quat rRotation) {
  const Ref<PoolEffect> effect = GetInstance(rEffectType);
  // Restarts the count, which an effect that was returned before its time would otherwise carry
  // into this use.
  effect->Init();
  effect->Owner().SetPosition(rPos);
  effect->Owner().SetRotation(rRotation);
  AddOnce(mCurWorkEffectList, effect);
  return effect;
}

Ref<PoolEffect> EffectMgr::GetInstance(EffectType rEffectType) {
  // The first request for a type creates its pool. The effect later returns by its own effectType,
  // so each template must carry the type of its place in poolEffectPrefabs, or its instances end
  // up in another type's pool.
  return mEffectQueueDic[rEffectType].Take(At(poolEffectPrefabs, static_cast<int>(rEffectType)),
                                           Owner());
}

void EffectMgr::AddToRecycleBin(Ref<PoolEffect> rPoolEffect) {
  // Adding it once keeps an effect that is handed in twice within a frame from being returned to
  // its pool twice.
  AddOnce(mNeedRecoverEffectList, rPoolEffect);
}

void EffectMgr::RecoveryInstance(Ref<PoolEffect> rPoolEffect) {
  std::erase(mCurWorkEffectList, rPoolEffect);
  mEffectQueueDic[rPoolEffect->effectType].Return(rPoolEffect);
}

void EffectMgr::OnFixedStep() {
  for (const Ref<PoolEffect> effect : mCurWorkEffectList) {
    // Calling RecoveryInstance here would erase from the list that this loop is walking.
    if (effect->Advance()) AddToRecycleBin(effect);
  }
}

void EffectMgr::OnLateUpdate() {
  for (const Ref<PoolEffect> effect : mNeedRecoverEffectList) RecoveryInstance(effect);
  mNeedRecoverEffectList.clear();
}

}  // namespace Quarrow
