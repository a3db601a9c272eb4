// Where the player aims: the pointer's place on the level plane through the shooting point.
#pragma once

#include "engine/scene/object.h"

namespace Quarrow {

class Camera;

class Aim {
 public:
  // Follows the pointer while it is held, and stays where it was otherwise. Before the first touch
  // it lies straight ahead.
  Vec3 GetMouseWorldPoint(const Object& shootPos);

  // Level and of unit length. Pointing at the shooting point itself keeps the previous direction.
  Vec3 Direction(const Object& shootPos);

  Ref<Camera> mainCam;
  bool canChangeLine = false;  // The pointer is held.

 private:
  Vec3 shootPosData{0};  // Zero until the pointer first meets the plane.
  Vec3 mDirection = kForward;
};

}  // namespace Quarrow
