/*
 * Makes the scene's Lighting from the first enabled Light that FindAll gives, turning its owner's
 * forward axis into the direction; `intensity` scales the sun's colour but not the sky's or the
 * ground's.
 */
#include "engine/graphics/light.h"

#include "engine/scene/scene.h"

namespace Quarrow {

void Light::Describe(Schema<Light>& s) {
  s.RunsWhileEditing();
  s.Setting("color", &Light::color);
  s.Setting("intensity", &Light::intensity).Range(0, 3);
  s.Setting("sky", &Light::sky).Tooltip("照在朝上表面上的柔光");
  s.Setting("ground", &Light::ground).Tooltip("照在朝下表面上的柔光");
}

Lighting Light::OfScene() {
  for (const Ref<Light>& light : FindAll<Light>()) {
    if (!light->IsEnabled()) continue;
    return {light->Owner().Forward(), light->color * light->intensity, light->sky, light->ground};
  }
  return {};
}

}  // namespace Quarrow
