/*
 * Draws a text block at a place in the world, by default in a foreground layer, scaled down from
 * text units.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/text_painter.h"

namespace Quarrow {
namespace {

constexpr float kWorldUnitsPerTextUnit = 0.01f;
constexpr int kAboveEffects = 1000;

}  // namespace

void WorldText::Describe(Schema<WorldText>& s) {
  s.Include<TextBlock>();
  s.Setting("color", &WorldText::color);
  s.Include<Renderer>();
}

WorldText::WorldText() : TextBlock(Markup::Tags) {
  sortingLayerName = "Foreground";
  sortingOrder = kAboveEffects;
}

void WorldText::Draw(Stage& stage, const Pose& pose) {
  // The view's rotation replaces the pose's own, which keeps the text parallel to the screen.
  const Pose facing{pose.position, stage.GetView().rotation, pose.scale * kWorldUnitsPerTextUnit};
  TextPainter::Current().Paint(stage, GeometryIn({}, color), *this, facing, 1);
}

}  // namespace Quarrow
