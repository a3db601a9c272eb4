// What one hit on a monster carries, and how its number is shown.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/services/bullet_type.h"

namespace Quarrow {

// One for each type of the hitting ball.
struct BulletTypeAttack {
  Quarrow::BulletType BulletType = Quarrow::BulletType::Normal;
  int BulletLevel = 1;
  int Damage = 0;  // What its status effect starts from.
};

// Copies share their list of entries. That is part of the rules: a monster may raise an entry's
// damage in place, and every later hit derived from the same one then carries the raised value.
struct AttackAbility {
  using EntryList = std::shared_ptr<std::vector<BulletTypeAttack>>;

  static EntryList NewEntries(std::vector<BulletTypeAttack> entries) {
    return std::make_shared<std::vector<BulletTypeAttack>>(std::move(entries));
  }

  // The same hit, sharing these entries, with another attack.
  AttackAbility Derive(int attack) const {
    return {attack, Crit, CritMultiplier, BulletTypeAttacks, ElementBulletCount};
  }

  // The same hit with one entry of its own, whose damage is the hit's attack.
  AttackAbility AsOnly(BulletType type, int level) const {
    return {ATK, Crit, CritMultiplier, NewEntries({{type, level, ATK}}), ElementBulletCount};
  }

  // Empty when there is no list.
  std::span<BulletTypeAttack> Entries() const {
    return BulletTypeAttacks ? *BulletTypeAttacks : std::span<BulletTypeAttack>();
  }

  int ATK = 0;
  float Crit = 0;  // The chance, 0 to 1.
  float CritMultiplier = 1;
  EntryList BulletTypeAttacks{};
  int ElementBulletCount = 0;
};

// Selects the colour and size of a damage number.
enum class DamageDisplayType {
  Normal = 0,
  Critical = 1,
  Fire = 2,
  Ice = 3,
  Poison = 4,
  Electric = 5,
  Laser = 6,
  Split = 7,
  Mini = 8,
  ElementDoT = 9,
  LaserPenetrate = 10,
};

}  // namespace Quarrow
