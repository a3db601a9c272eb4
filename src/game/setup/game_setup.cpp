#include "game/setup/game_setup.h"

#include "engine/host/components.h"
#include "game/battle/components.h"
#include "game/screens/components.h"
#include "game/services/components.h"
#include "game/sound/components.h"
#include "ui_effects/components.h"
#include "view/components.h"

namespace Quarrow {

WorldSetup SetUpGame(std::string dataFolder) {
  RegisterEngineComponents();
  RegisterViewComponents();
  RegisterUIEffectComponents();
  RegisterServiceComponents();
  RegisterSoundComponents();
  RegisterBattleComponents();
  RegisterScreenComponents();
  return {.contentFolders = ShippedContentFolders(),
          .dataFolder = std::move(dataFolder),
          .scenes = {"Scenes/Boot", "Scenes/Game"}};
}

}  // namespace Quarrow
