// What a camera sees with in one frame: its place, its lens and the screen that it fills.
#pragma once

#include "engine/core/maths.h"

namespace Quarrow {

struct View {
  // x and y in pixels from the bottom left; z is the distance ahead of the camera.
  Vec3 ToScreen(Vec3 point) const;
  Ray RayThrough(Vec2 screenPoint) const;  // From the near plane; its direction has length 1.

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  Vec3 TowardsEye(Vec3 point) const;  // Of length 1.

  bool Sees(Vec3 centre, float radius) const;  // May say so of a sphere just outside.
  Mat4 WorldToClip() const;

  Vec3 position{0};
  Quat rotation = kUnrotated;
  bool orthographic = false;
  Vec2 halfExtent{1};  // Half of what the screen spans; in perspective, at a distance of 1.
  float nearPlane = 0.3f;
  float farPlane = 200;
  Vec2 screenSize{1};
};

}  // namespace Quarrow
