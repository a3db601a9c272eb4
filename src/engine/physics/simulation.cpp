#include "engine/physics/simulation.h"

#include "engine/physics/rigid_body.h"

namespace Quarrow {

void Simulation::AddAwake(RigidBody& body) { mAwake.emplace_back(body); }

void Simulation::StepPhysics() {
  // By index, since a body that moves wakes those on its descendants.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < mAwake.size(); ++i) {
    RigidBody* body = mAwake[i].Get();
    if (!body) continue;
    body->Step();
    if (!body->IsResting()) mAwake[kept++] = body;
  }
  mAwake.resize(kept);

  mTriggers.Step();
}

}  // namespace Quarrow
