// Moves its object in the fixed step. A kinematic body goes where it is told; a dynamic one falls,
// and bounces its object's collider off colliders that never give way. Those must be thicker than
// the distance that it covers in a step.
#pragma once

#include <optional>

#include "engine/physics/bounce.h"
#include "engine/physics/collider.h"

namespace Quarrow {

class RigidBody final : public Component {
 public:
  static void Describe(Schema<RigidBody>& s);

  // The object goes there once this fixed step's hooks have run. The last request counts; one made
  // while the body is not running is dropped.
  void MovePosition(Vec3 position);

  // These move only a dynamic body, and return to zero when it stops running.
  Vec3 Velocity() const { return mMotion.velocity; }
  Vec3 AngularVelocity() const { return mMotion.spin / kRadiansPerDegree; }  // About its axis.
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 degreesASecond);
  void AddImpulse(Vec3 impulse);  // Changes the velocity at once, by impulse / mass.

  // A dynamic body that has come to rest costs nothing until it is pushed or moved.
  bool IsResting() const { return !mAwake; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  bool isKinematic = false;
  bool useGravity = true;
  bool interpolate = true;
  float mass = 1;
  LayerMask collidesWith;
  float bounciness = 0.45f;
  float friction = 0.6f;

  // An impulse also sets the body rolling forward, as if it struck above the centre: this many
  // degrees a second for each unit of level speed that it gives.
  float tumble = 150;

 private:
  friend class Simulation;

  void Wake();
  void Step();
  void Fly();
  bool Collide();

  std::optional<Vec3> mRequestedPosition;
  Motion mMotion;
  Ref<Collider> mCollider;
  int mCalmSteps = 0;
  bool mAwake = false;
};

}  // namespace Quarrow
