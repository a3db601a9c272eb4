// The physics of a fixed step: the bodies that are awake move, then the triggers report.
#pragma once

#include <vector>

#include "engine/physics/trigger_contacts.h"
#include "engine/scene/world.h"

namespace Quarrow {

class RigidBody;

class Simulation final : public Service {
 public:
  static Simulation& Current() { return World::Current().Get<Simulation>(); }

  TriggerContacts& Triggers() { return mTriggers; }

  // The body is stepped from now until it says that it is resting.
  void AddAwake(RigidBody& body);

  void StepPhysics() override;

 private:
  std::vector<Ref<RigidBody>> mAwake;
  TriggerContacts mTriggers;
};

}  // namespace Quarrow
