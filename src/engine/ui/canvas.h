// The top of a UI: it fills the screen, and draws the graphics and the 3D renderers on and below
// its object in the order of the tree, later ones in front. It is its own orthographic camera.
// World units are canvas units, with the origin at the screen's bottom left. Canvases do not nest.
//
//   Canvas:
//     RectTransform:   # The canvas keeps it the size of the screen.
//     Canvas:
//     CanvasScaler: {referenceResolution: [1080, 1920]}
#pragma once

#include "engine/graphics/overlay.h"

namespace Quarrow {

// Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component {
 public:
  enum class Mode {
    Expand,            // The reference always fits; the spare direction shows more.
    ConstantPixelSize  // A unit is `scaleFactor` pixels.
  };

  static void Describe(Schema<CanvasScaler>& s);

  float PixelsPerUnit(Vec2 screenSize) const;

  Mode mode = Mode::Expand;
  Vec2 referenceResolution{1080, 1920};
  float scaleFactor = 1;
};

class Canvas final : public Overlay {
 public:
  float PixelsPerUnit() const;
  Vec2 Size() const;  // In canvas units.

  // The object of this canvas's topmost graphic that takes the pointer at that point.
  Ref<Object> HitAt(Vec2 screenPoint) const;

  void FitScreen();  // Happens by itself at the start of every frame.

  Rect Extent() const override { return {Vec2(0), Size()}; }
  void Draw(DrawList& list) override;
  void OnCreate() override;
};

}  // namespace Quarrow
