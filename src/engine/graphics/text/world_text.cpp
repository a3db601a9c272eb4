/*
 * Draws a text that is laid out in an empty box, with the view's rotation and at the object's
 * position. The pose also turns text units into world units: at scale 1, an em of fontSize 60 is
 * 0.6 units.
 */
#include "engine/graphics/text/world_text.h"

#include "engine/graphics/text/text_painter.h"

namespace Quarrow {
namespace {

constexpr float kWorldUnitsPerTextUnit = 0.01f;
constexpr int kAboveEffects = 1000;

// From the first letter's bottom left to the last one's top right.
Rect FaceOf(const TextGeometry& geometry, const Pose& pose, const View& view) {
  // A quad's vertices end with top right and bottom right, so the last but one is the corner
  // wanted. There must be at least one quad, which Draw checks first.
  return {view.ToScreen(pose.ToOuter(geometry.positions.front())),
          view.ToScreen(pose.ToOuter(geometry.positions.end()[-2]))};
}

}  // namespace

void WorldText::Describe(Schema<WorldText>& s) {
  s.Include<TextBlock>();
  s.Setting("color", &WorldText::color);
  s.Setting("hidesWhenBuried", &WorldText::hidesWhenBuried)
      .Tooltip("用于带粗描边的单行文字：被一堆同类文字压住时不绘制");
  s.Include<Renderer>();
}

WorldText::WorldText() : TextBlock(Markup::Tags) {
  sortingLayerName = "Foreground";
  sortingOrder = kAboveEffects;
}

void WorldText::Draw(Stage& stage, const Pose& pose) {
  const Pose facing{pose.position, stage.GetView().rotation, pose.scale * kWorldUnitsPerTextUnit};
  const TextGeometry& geometry = GeometryIn({}, color);
  TextPainter::Current().Paint(stage, geometry, *this, facing, 1);
  if (hidesWhenBuried && !geometry.positions.empty()) {
    stage.MarkAsLabel(FaceOf(geometry, facing, stage.GetView()));
  }
}

}  // namespace Quarrow
