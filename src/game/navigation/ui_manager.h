// The holder of the one view controller, through which the battle and the screens open views.
#pragma once

#include <functional>

#include "game/navigation/ui_panel.h"
#include "view/controller.h"

namespace Quarrow::UIManager {

// Makes a new controller for the game's screens under that root, in place of any earlier one. The
// action runs once the configuration is set up, which is before Instance() answers the new one.
void Init(Ref<Object> rUIRoot, std::function<void()> rOnInitComplete = {});

// Before Init, it logs and answers none.
Ref<NorvaneView::NV_Controller> Instance();

}  // namespace Quarrow::UIManager
