/*
 * Works out the views that a frame is drawn from. A Camera fits its least field or extent to the
 * current screen, while an Overlay frames its own rectangle. Both give half extents, which a
 * perspective view measures one unit ahead of the eye.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/overlay.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

constexpr float kWidestField = 170;
constexpr float kLeastExtent = 1e-4f;

// At least one pixel each way, so that the aspect never divides by zero.
Vec2 ScreenSize() { return glm::max(World::Current().screen.size, 1.f); }

// Capped, since the tangent grows without bound as the field nears 180 degrees.
float HalfSpanOf(float degrees) {
  return std::tan(std::min(degrees, kWidestField) * kRadiansPerDegree / 2);
}

}  // namespace

void Camera::Describe(Schema<Camera>& s) {
  s.RunsWhileEditing();
  s.Setting("fieldOfView", &Camera::fieldOfView)
      .Tooltip("在任何屏幕上都至少能看到的横向与纵向角度");
  s.Setting("orthographic", &Camera::orthographic);
  s.Setting("extent", &Camera::extent).Tooltip("正交投影时，在任何屏幕上都至少能看到的宽度与高度");
  s.Setting("nearPlane", &Camera::nearPlane);
  s.Setting("farPlane", &Camera::farPlane);
  s.Setting("background", &Camera::background);
}

// The result is empty when there is no such camera, so test it before use.
Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : FindAll<Camera>()) {
    if (camera->IsEnabled() && !camera.As<Overlay>()) return camera;
  }
  return {};
}

View Camera::GetView() const {
  const Vec2 screen = ScreenSize();
  const Vec2 least =
      orthographic ? extent * 0.5f : Vec2(HalfSpanOf(fieldOfView.x), HalfSpanOf(fieldOfView.y));
  const float aspect = screen.x / screen.y;
  // The tighter direction decides. An extent of 12 by 10 on a screen of 1000 by 2000 has halves 6
  // and 5 and an aspect of 0.5, so the half height is 6 / 0.5 = 12 and the half width 6.
  const float halfHeight = std::max({least.y, least.x / aspect, kLeastExtent});
  return {.position = Owner().Position(),
          .rotation = Owner().Rotation(),
          .orthographic = orthographic,
          .halfExtent = {halfHeight * aspect, halfHeight},
          .nearPlane = nearPlane,
          .farPlane = farPlane,
          .screenSize = screen};
}

View Overlay::GetView() const {
  const Rect area = Extent();
  // The eye stands kDepth in front of the plane z = 0, midway to the far plane, so contents may
  // reach kDepth to either side of it.
  return {.position = Vec3(area.Centre(), -kDepth),
          .orthographic = true,
          .halfExtent = glm::max(area.Size() * 0.5f, kLeastExtent),
          .nearPlane = 0,
          .farPlane = 2 * kDepth,
          .screenSize = ScreenSize()};
}

}  // namespace Quarrow
