// Lets a template bind operations to the moment its object appears, as a button's are bound to a
// click:
//
//   EnableTrigger:
//     onEnable: [{target: Sparks, call: ParticleSystem.Play}]
//
// It calls them each time the object is switched on, the first time included.
#pragma once

#include "engine/scene/signal.h"

namespace Quarrow {

class EnableTrigger final : public Component {
 public:
  static void Describe(Schema<EnableTrigger>& s) {
    s.Setting("onEnable", &EnableTrigger::onEnable);
  }

  void OnEnable() override { onEnable.Invoke(); }

  Signal<> onEnable;
};

}  // namespace Quarrow
