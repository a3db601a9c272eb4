/*
 * Keeps the view controller in a service of the current world, where Init replaces it and Instance
 * lends it out.
 */
#include "game/navigation/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/navigation/ui_config.h"

namespace Quarrow::UIManager {
namespace {

using NorvaneView::NV_Controller;

struct Holder final : Service {
  std::unique_ptr<NV_Controller> mController;
};

auto& Controller() { return World::Current().Get<Holder>().mController; }

}  // namespace

void Init(Ref<Object> rUIRoot, std::function<void()> rOnInitComplete) {
  const auto config = std::make_shared<UI::UIConfig>();
  // Set before the controller is made, because OnInit calls it during that step.
  config->OnComplete = std::move(rOnInitComplete);
  Controller() = NV_Controller::InstantiateViewManager(config, rUIRoot);
}

Ref<NV_Controller> Instance() {
  if (!Controller()) Log::Info("UIManager Not Init");
  return Controller().get();
}

}  // namespace Quarrow::UIManager
