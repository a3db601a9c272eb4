// Looks after the lightning lines of critical chains: each goes after its time or when it loses its
// target, and a halted battle takes every line in the scene with it. It outlives scene loads.
#pragma once

#include <vector>

#include "game/services/singleton_mono.h"

namespace Quarrow {

class LightningLine;

// A copy of the template from `position` to `target`, or to the bolt's own reach without one. No
// one looks after it: its maker destroys it, unless a halted battle does first.
Ref<LightningLine> MakeLightning(Ref<LightningLine> prefab, Vec3 position, Ref<Object> target);

class LightningEffectManager final : public Singleton_Mono<LightningEffectManager> {
 public:
  static Ref<LightningEffectManager> EnsureInstance();

  // A bolt that the manager destroys after its time. Empty without a template.
  Ref<LightningLine> CreateManagedEffect(Ref<LightningLine> prefab, Vec3 position,
                                         Ref<Object> target, float autoDestroyTime);
  void DestroyEffect(Ref<LightningLine> effect);

  void RegisterEffect(Ref<LightningLine> effect);
  void UnregisterEffect(Ref<LightningLine> effect);
  int GetActiveEffectCount() const { return Count(activeEffects); }

  void ClearAllEffects();  // Registered or not.
  void ClearEffectsWithNullTargets();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine DestroyAfter(Ref<LightningLine> effect, float seconds);

  std::vector<Ref<LightningLine>> activeEffects;
};

// Makes the managers that are not objects of the scene.
class ManagerInitializer final : public Component {
 public:
  static void Describe(Schema<ManagerInitializer>& s);

  void InitializeManagers();
  void InitializeLightningEffectManager();
  void ValidateManagers();

  void OnCreate() override { InitializeManagers(); }

  bool initializeLightningEffectManager = true;
  bool showDebugLog = true;
};

}  // namespace Quarrow
