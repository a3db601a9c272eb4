/*
 * Creates lightning effects and sees to it that they go away again. A managed effect is
 * registered, and then destroyed by its timer, by the sweep for lost targets, or because the
 * battle is not running. These all end in DestroyEffect, which accepts an effect that is already
 * gone, so it does not matter which comes first. ManagerInitializer can create the manager ahead
 * of its first use.
 */
#include "game/battle/visuals/lightning_effect_manager.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/graphics/effects/lightning_line.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/game_mgr.h"

namespace Quarrow {
namespace {

constexpr int kFramesBetweenSweeps = 60;

}  // namespace

Ref<LightningLine> MakeLightning(Ref<LightningLine> prefab, Vec3 position, Ref<Object> target) {
  const Ref<LightningLine> bolt = Instantiate(prefab, position);
  if (target) bolt->SetTarget(target);
  return bolt;
}

Ref<LightningEffectManager> LightningEffectManager::EnsureInstance() {
  if (!Instance()) Object::Create("LightningEffectManager")->Add<LightningEffectManager>();
  return Instance();
}

void LightningEffectManager::OnCreate() {
  // Set before the base class runs its own creation, so that it is already in place there.
  DontDestroy = true;
  Singleton_Mono::OnCreate();
}

void LightningEffectManager::OnUpdate() {
  // The test for an empty list keeps the search through all active lines in ClearAllEffects from
  // running in every frame outside a battle.
  if (!GameMgr::IsGaming() && !activeEffects.empty()) ClearAllEffects();
  if (Time::FrameCount() % kFramesBetweenSweeps == 0) ClearEffectsWithNullTargets();
}

Ref<LightningLine> LightningEffectManager::CreateManagedEffect(Ref<LightningLine> prefab,
                                                               Vec3 position, Ref<Object> target,
                                                               float autoDestroyTime) {
  if (!prefab) return {};
  const Ref<LightningLine> effect = MakeLightning(prefab, position, target);
  RegisterEffect(effect);
  StartRoutine(DestroyAfter(effect, autoDestroyTime));
  return effect;
}

Routine LightningEffectManager::DestroyAfter(Ref<LightningLine> effect, float seconds) {
  co_await Seconds(seconds);
  DestroyEffect(effect);
}

void LightningEffectManager::DestroyEffect(Ref<LightningLine> effect) {
  UnregisterEffect(effect);
  if (effect) effect->Owner().Destroy();
}

void LightningEffectManager::RegisterEffect(Ref<LightningLine> effect) {
  if (effect) AddOnce(activeEffects, effect);
}

void LightningEffectManager::UnregisterEffect(Ref<LightningLine> effect) {
  std::erase(activeEffects, effect);
}

void LightningEffectManager::ClearAllEffects() {
  while (!activeEffects.empty()) DestroyEffect(activeEffects.back());
  // Bolts that come straight from MakeLightning, such as those of the timed skills, are not in the
  // list and are caught here.
  ForEachActive<LightningLine>([](LightningLine& line) { line.Owner().Destroy(); });
}

void LightningEffectManager::ClearEffectsWithNullTargets() {
  // Walks a copy, because DestroyEffect erases from activeEffects.
  for (const Ref<LightningLine> effect : std::vector(activeEffects)) {
    // An effect that was registered without a target counts as having lost it, so the next sweep
    // removes it even if its timer has longer to run.
    if (!effect || !effect->Target()) DestroyEffect(effect);
  }
}

void ManagerInitializer::Describe(Schema<ManagerInitializer>& s) {
  s.Setting("initializeLightningEffectManager",
            &ManagerInitializer::initializeLightningEffectManager);
  s.Setting("showDebugLog", &ManagerInitializer::showDebugLog);
  s.Command("Validate Managers", &ManagerInitializer::ValidateManagers);
}

void ManagerInitializer::InitializeManagers() {
  if (initializeLightningEffectManager) InitializeLightningEffectManager();
}

void ManagerInitializer::InitializeLightningEffectManager() {
  // Read before EnsureInstance, which creates a missing manager and would make the two messages
  // impossible to tell apart.
  const bool existed = static_cast<bool>(LightningEffectManager::Instance());
  LightningEffectManager::EnsureInstance();
  if (!showDebugLog) return;
  Log::Info(existed ? "[ManagerInitializer] LightningEffectManager 已存在"
                    : "[ManagerInitializer] LightningEffectManager 已初始化");
}

void ManagerInitializer::ValidateManagers() {
  if (LightningEffectManager::Instance()) {
    Log::Info("[ManagerInitializer] ✅ 所有管理器都已正确初始化");
  } else {
    Log::Error("[ManagerInitializer] LightningEffectManager 未初始化！");
  }
}

}  // namespace Quarrow
