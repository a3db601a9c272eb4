// Sunlight along its object's forward axis, with the soft light of the sky and the ground. The
// first running one lights the scene.
#pragma once

#include "engine/scene/component.h"

namespace Quarrow {

// The defaults are a bright day, in which a surface that faces up shows about its own colour.
struct Lighting {
  Vec3 direction{0.36f, -0.8f, 0.48f};  // The way the light travels.
  Color sun{0.42f, 0.39f, 0.32f, 1};
  Color sky{0.7f, 0.72f, 0.78f, 1};     // On what faces up.
  Color ground{0.5f, 0.46f, 0.62f, 1};  // On what faces down.
};

class Light final : public Component {
 public:
  static void Describe(Schema<Light>& s);

  static Lighting OfScene();  // The defaults when there is no light.

  Color color = Lighting().sun;
  float intensity = 1;
  Color sky = Lighting().sky;
  Color ground = Lighting().ground;
};

}  // namespace Quarrow
