// The tutorial's steps, which lead once through the menus. The step reached is player state; each
// screen points at, and passes, the steps that lie on it.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Quarrow {

// Named after what the player is to do. The numbers are stored.
enum class GuideStep {
  StartBattle = 0,
  OpenHeroes = 1,
  PickHero = 2,
  UpgradeHero = 3,
  OpenTalents = 4,
  ReachTalents = 5,  // Passed by the talent screen as it opens.
  BuyTalent = 6,
  Finished = 7,
};

namespace Tutorial {

bool IsAt(GuideStep step);

// Moves on if this is the step reached, and tells whether it was.
bool Pass(GuideStep step);

// Shows the guide if this is the step reached, and the player can pay for what it leads to.
void PointAt(GuideStep step, const Object& target);

void Hide();
void HideOrWarn();  // Of a scene without a guide manager.

}  // namespace Tutorial
}  // namespace Quarrow
