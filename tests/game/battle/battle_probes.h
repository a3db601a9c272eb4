// Ways for a test to read a battle's effects, and to fix the numbers that designers tune.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/world_text.h"
#include "engine/scene/scene.h"
#include "game/battle/balls/base_bullet.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/poison_debuff.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/damage_text.h"
#include "support/game/battle_world.h"
#include "support/game/skill_rows.h"

namespace Quarrow {

// The damage numbers on show now. Each lasts 0.8 s.
inline std::vector<int> ShownNumbers() {
  std::vector<int> numbers;
  for (const Ref<DamageText>& number : FindAll<DamageText>()) {
    numbers.push_back(std::stoi(number->normalTMP->GetText()));
  }
  return numbers;
}

// What each monster has lost of the default health, in their order.
inline std::vector<int> Losses(const std::vector<Ref<Monster>>& monsters) {
  std::vector<int> losses;
  for (const Ref<Monster> monster : monsters) losses.push_back(BattleWorld::Lost(monster));
  return losses;
}

// The health that each of so many hits of the ball takes from the monster.
inline std::vector<int> Hits(Ref<BaseBullet> ball, Ref<Monster> monster, int count) {
  std::vector<int> hits;
  for (int i = 0; i < count; ++i) {
    const int before = monster->Stats().HP;
    ball->CollisionEvent(*monster);
    hits.push_back(before - monster->Stats().HP);
  }
  return hits;
}

inline int Layers(Ref<Monster> monster) {
  const auto* poison = monster->FindDebuff<PoisonDebuff>();
  return poison ? poison->LayerCount() : 0;
}

// For every level of the type.
inline void SetLevelValue(BulletType type, int value) {
  EditSkillRow(type,
               [&](SkillBallInfo& row) { row.LevelValues.assign(row.LevelValues.size(), value); });
}

}  // namespace Quarrow
