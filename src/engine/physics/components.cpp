/*
 * Registers the three collider kinds and the rigid body as components in one call.
 */
#include "engine/physics/components.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Quarrow {

void RegisterPhysicsComponents() {
  RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
}

}  // namespace Quarrow
