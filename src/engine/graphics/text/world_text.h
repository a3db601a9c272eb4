// Rich text in the 3D scene, such as a damage number. It is aligned about its object's position,
// faces the camera, follows the object's scale and shows over everything else in the scene. It has
// the settings of TextBlock, with a hundred text units to a world unit, and `color`:
//
//   WorldText: {text: "128", fontSize: 60, outline: 7, color: "#FFC53D"}
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/text/text_block.h"

namespace Quarrow {

class WorldText final : public Renderer, public TextBlock {
 public:
  static void Describe(Schema<WorldText>& s);

  WorldText();

  void Draw(Stage& stage, const Pose& pose) override;
  void OnSettingsLoaded() override { ForgetGeometry(); }

  Color color;
  bool hidesWhenBuried = false;  // See Stage::MarkAsLabel.
};

}  // namespace Quarrow
