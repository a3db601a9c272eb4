// Looks along its object's forward axis. The main camera draws the scene.
#pragma once

#include "engine/graphics/view.h"
#include "engine/scene/component.h"

namespace Quarrow {

class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& s);

  // The first running camera that is not an overlay.
  static Ref<Camera> Main();

  virtual View GetView() const;

  // Screen points are in pixels from the bottom left; z is the distance ahead of the camera.
  Ray ScreenPointToRay(Vec2 point) const { return GetView().RayThrough(point); }
  Vec3 WorldToScreenPoint(Vec3 point) const { return GetView().ToScreen(point); }

  // The least that shows across and up, on a screen of any shape; the spare direction shows more.
  Vec2 fieldOfView{0, 60};  // In degrees.
  Vec2 extent{0, 10};       // In world units, when orthographic.
  bool orthographic = false;
  float nearPlane = 0.3f;
  float farPlane = 200;
  Color background{0.27f, 0.72f, 1, 1};
};

}  // namespace Quarrow
