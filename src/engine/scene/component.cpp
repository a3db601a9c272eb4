/*
 * Passes a component's switching and routines on to the current world, and keeps the list of
 * component types that are found by name.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

std::vector<const ComponentType*> gRegistered;

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled == mEnabled) return;
  mEnabled = enabled;
  // Under an inactive owner just the flag changes, and the scene is not told.
  if (mOwner->IsActive()) World::Current().GetScene().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  // With a count of 0 the runner is not asked at all.
  if (mRoutineCount > 0) World::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (mRoutineCount > 0) World::Current().Routines().StopAll(*this);
}

int Detail::NextComponentIndex() {
  static int count = 0;
  return count++;
}

void RegisterComponentType(const ComponentType& type) {
  const ComponentType* namesake = FindComponentType(type.description.name);
  // The same type again passes and is not added twice; another type under a taken name throws,
  // since a lookup by name could reach only the first.
  if (namesake && namesake != &type) {
    throw Error("Two components are named " + type.description.name);
  }
  if (!namesake) gRegistered.push_back(&type);
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = std::ranges::find_if(
      gRegistered, [name](const ComponentType* type) { return type->description.name == name; });
  return found == gRegistered.end() ? nullptr : *found;
}

const std::vector<const ComponentType*>& RegisteredComponentTypes() { return gRegistered; }

}  // namespace Quarrow
