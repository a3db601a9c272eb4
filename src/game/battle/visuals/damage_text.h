// Floating damage numbers: each pops up where a monster was hurt, rises, and returns to its pool.
#pragma once

#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "game/battle/monsters/attack_ability.h"
#include "game/battle/visuals/pool.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class WorldText;

class DamageText final : public Component {
 public:
  // How a number grows to its size.
  struct Pop {
    float seconds = 0;
    Ease ease = Ease::Linear;
  };

  static void Describe(Schema<DamageText>& s);

  // `isDoT` marks the tick of a status effect. `normalDamage` is what the hit would have dealt
  // without its critical: a critical of twice that or more is shown larger still.
  void Init(int rDamage, Vec3 rOriPos, DamageDisplayType displayType = DamageDisplayType::Normal,
            bool isDoT = false, int normalDamage = 0);

  void OnUpdate() override;

  Ref<WorldText> normalTMP;

 private:
  void SetDamageStyle(DamageDisplayType displayType);

  Pop mPop;
  float mScale = 1;
  Vec3 mStart;
  float mAge = 0;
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
