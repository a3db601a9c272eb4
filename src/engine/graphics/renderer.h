// The base of the components that show something in the 3D world. Disabling one hides it.
#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Quarrow {

class Stage;

class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& s);

  // A material for this renderer alone, copied from `material` on first use, which it replaces.
  Asset<Material> OwnMaterial();

  // Called only in frames that are drawn, so nothing that the game reads may change in here. `pose`
  // is where the object is to appear, which animation and interpolation may set apart from its own.
  virtual void Draw(Stage& stage, const Pose& pose) = 0;

  Asset<Material> material;  // Shared, and may be empty.

  // Whatever is blended is drawn by layer ("Background", then any other name, then "Foreground"),
  // and within a layer by order, the higher in front.
  std::string sortingLayerName;
  int sortingOrder = 0;

 private:
  Asset<Material> mOwnMaterial;
};

}  // namespace Quarrow
