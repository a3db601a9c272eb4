// Clicked through any graphic on its object or below it. How it looks while pressed is left to
// other components.
//
//   Button:
//     onClick: [{target: .., call: UIPopupAnimator.PlayCloseAnimation}]
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer_handlers.h"

namespace Quarrow {

// It handles presses so that a press on a button never reaches what lies around it.
class Button final : public Component, public ClickHandler, public PressHandler {
 public:
  static void Describe(Schema<Button>& s);

  void OnPointerClick(const PointerData&) override { onClick.Invoke(); }

  Signal<> onClick;
};

}  // namespace Quarrow
