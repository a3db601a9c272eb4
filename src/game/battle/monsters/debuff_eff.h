// Holds the visuals of a monster's status effects as its first six children.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class DebuffEff final : public Component {
 public:
  // The children, by index. The fifth is spare.
  static constexpr int kBurning = 0;
  static constexpr int kPoison = 1;
  static constexpr int kIce = 2;
  static constexpr int kFreeze = 3;
  static constexpr int kFrozen = 5;

  void PlayEffect(int index) { Owner().Child(index).SetActive(true); }
  void StopEffect(int index) { Owner().Child(index).SetActive(false); }

  void OnEnable() override {
    for (int index = kBurning; index <= kFrozen; ++index) StopEffect(index);
  }
};

}  // namespace Quarrow
