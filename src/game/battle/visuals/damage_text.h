// Floating damage numbers: each pops up where a monster was hurt, rises, and returns to its pool.
#pragma once

#include "engine/core/random.h"
#include "game/battle/monsters/attack_ability.h"
#include "game/battle/visuals/pool.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class WorldText;

class DamageText final : public Component {
 public:
  static void Describe(Schema<DamageText>& s);

  // `isDoT` marks the tick of a status effect. `normalDamage` is what the hit would have dealt
  // without its critical: a critical of twice that or more is shown larger still.
  void Init(int rDamage, Vec3 rOriPos, DamageDisplayType displayType = DamageDisplayType::Normal,
            bool isDoT = false, int normalDamage = 0);

  Ref<WorldText> normalTMP;

 private:
  void SetDamageStyle(DamageDisplayType displayType);
};

class DamageTextMgr final : public Singleton_Mono<DamageTextMgr> {
 public:
  static void Describe(Schema<DamageTextMgr>& s);

  Ref<DamageText> GetInstance();  // Empty while numbers are switched off.
  void RecoveryInstance(Ref<DamageText> rDamageText) { mPoolInstanceQueue.Return(rDamageText); }

  void ShowDamage(int damage, Vec3 position, DamageDisplayType displayType, int normalDamage);

  Ref<DamageText> Prefab;
  bool isOpenDamageText = true;
  Generator scatter;  // Places the numbers, so that showing them never changes a battle.

 private:
  Pool<DamageText> mPoolInstanceQueue;
};

}  // namespace Quarrow
