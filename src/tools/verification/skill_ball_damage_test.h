// Works out from the table what four balls, and the hits that they give rise to, should deal at
// each level.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

class SkillBallDamageTest final : public Component {
 public:
  static void Describe(Schema<SkillBallDamageTest>& s);

  void RunTest();  // Nothing outside a running game.

  void OnFirstFrame() override { RunTest(); }

  int heroAttack = 100;
};

}  // namespace Quarrow
