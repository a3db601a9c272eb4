/*
 * Registers the component types, from the engine's to the screens', and returns two plain
 * descriptions: the world to boot, with its content folders, the player's folder and its scenes,
 * and the things to warm up. Neither function creates the world; the types are registered before
 * the host receives the description to build it from.
 */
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

WarmUp GameWarmUp() {
  return {.templateFolders = {"AssetBundles", "Prefabs", "Eff"},
          .asciiGlyphs = true,
          .largePictures = {{"Art/Backgrounds/Meadow"},
                            {"Art/Backgrounds/Hall"},
                            {"Art/Backgrounds/Sky"},
                            {"Art/Logo", 0.17f},
                            {"Art/Rays", 0.57f}}};
}

}  // namespace Quarrow
