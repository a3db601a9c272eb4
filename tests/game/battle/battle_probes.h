// Ways for a test to read a battle's effects, and to fix the numbers that designers tune.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/world_text.h"
#include "engine/scene/scene.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/monsters/poison_debuff.h"
#include "game/battle/skills/skill_damage_manager.h"
#include "game/battle/visuals/damage_text.h"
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
