// The types of ball, and the words that the rules use for groups of them.
#pragma once

namespace Quarrow {

// The names are data keys: table rows, templates and icons are found by them. Each evolved type
// follows its base element.
enum class BulletType {
  Normal,  // The plain ball; among offers, it stands for the mix.
  Fire,
  FireMax,
  Ice,
  IceMax,
  Electric,
  ElectricMax,
  Poison,
  PoisonMax,
  Penetrate,
  Split,
  Speed,
  Laser,
  Mini,
  Crit,
  Heal,
};

inline constexpr int kBulletTypeCount = static_cast<int>(BulletType::Heal) + 1;

// One of the four elements, base or evolved.
constexpr bool IsElemental(BulletType type) {
  return type >= BulletType::Fire && type <= BulletType::PoisonMax;
}

constexpr bool IsBaseElement(BulletType type) {
  return IsElemental(type) && static_cast<int>(type) % 2 == 1;
}

constexpr bool IsEvolved(BulletType type) { return IsElemental(type) && !IsBaseElement(type); }

// An evolved type's base element, which names their family. Any other type is its own.
constexpr BulletType BaseFormOf(BulletType type) {
  return IsEvolved(type) ? static_cast<BulletType>(static_cast<int>(type) - 1) : type;
}

// A base element's evolved type. Any other type stays as it is.
constexpr BulletType EvolvedFormOf(BulletType type) {
  return IsBaseElement(type) ? static_cast<BulletType>(static_cast<int>(type) + 1) : type;
}

}  // namespace Quarrow
