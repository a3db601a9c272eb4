// A flat layer over the scene, such as a canvas: an orthographic camera that looks along +z and
// draws its own contents. The renderers on and below its object are left to it; those that it adds
// through DrawList::AddRenderersOf are lit by a fixed light, and may reach kDepth units each way.
// Overlays draw in the order of the scene's tree, and one inside another is the outer one's to
// draw.
#pragma once

#include "engine/graphics/camera.h"

namespace Quarrow {

class DrawList;

class Overlay : public Camera {
 public:
  static constexpr float kDepth = 4000;

  static void Describe(Schema<Overlay>& s) { s.RunsWhileEditing(); }

  View GetView() const final;

  // The rectangle of the world's x and y that fills the screen.
  virtual Rect Extent() const = 0;

  virtual void Draw(DrawList& list) = 0;
};

}  // namespace Quarrow
