// The base of all that a canvas draws in an object's rectangle: images and texts. Each has the
// settings `color` and `raycastTarget`.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Quarrow {

class Camera;
class DrawList;

class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& s);

  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  void SetAlpha(float alpha) { mColor.a = alpha; }

  // The click filter, asked about points inside the rectangle: false lets the pointer through.
  virtual bool IsRaycastLocationValid(Vec2 /*screenPosition*/,
                                      const Camera& /*eventCamera*/) const {
    return true;
  }

  // `rect` is the object's own; `opacity` is what the canvas groups around it leave.
  virtual void Draw(DrawList& list, const Rect& rect, float opacity) = 0;

  bool raycastTarget = true;  // It takes the pointer, even when fully transparent.

 private:
  Color mColor;
};

}  // namespace Quarrow
