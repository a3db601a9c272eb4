// Plays particle effects by kind: as copies that are destroyed after a while, or from pools.
#pragma once

#include <map>
#include <vector>

#include "game/battle/visuals/pool.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

// Indexes the manager's lists of templates.
enum class EffectType { HitBreak, Smoke, GoldCoin };

// Plays a copy of the template, and destroys it after that long. Nothing without a template.
void PlayOnce(Ref<Object> effect, Vec3 position, Quat rotation, float seconds);

class PoolEffect final : public Component {
 public:
  static void Describe(Schema<PoolEffect>& s);

  void Init() { mCountTime = 0; }

  // Counts one fixed step; true, and counting afresh, once the effect has played out.
  bool Advance();

  EffectType effectType = EffectType::HitBreak;  // Selects the pool that it returns to.

 private:
  float mCountTime = 0;
};

class EffectMgr final : public Singleton_Mono<EffectMgr> {
 public:
  static void Describe(Schema<EffectMgr>& s);

  // A `duration` of 0 stands for particleEffectLifetime.
  void PlayEffect(EffectType rEffectType, Vec3 rPos, Quat rRotation = kUnrotated,
                  float duration = 0);
  void PlayNormalMergeEffect(Vec3 rPos);
  void PlayFiveLevelMergeEffect(Vec3 rPos);

  Ref<PoolEffect> PlayEffectByPool(EffectType rEffectType, Vec3 rPos, Quat rRotation = kUnrotated);
  Ref<PoolEffect> GetInstance(EffectType rEffectType);
  void AddToRecycleBin(Ref<PoolEffect> rPoolEffect);  // It returns after the frame's updates.
  void RecoveryInstance(Ref<PoolEffect> rPoolEffect);

  void OnFixedStep() override;
  void OnLateUpdate() override;

  float particleEffectLifetime = 0;
  std::vector<Ref<Object>> particleEffectPrefabs;
  std::vector<Ref<PoolEffect>> poolEffectPrefabs;
  Ref<Object> normalMergeEffectPrefab;
  Ref<Object> fiveLevelMergeEffectPrefab;

 private:
  std::map<EffectType, Pool<PoolEffect>> mEffectQueueDic;
  std::vector<Ref<PoolEffect>> mCurWorkEffectList;
  std::vector<Ref<PoolEffect>> mNeedRecoverEffectList;
};

}  // namespace Quarrow
