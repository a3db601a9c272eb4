/*
 * Logs a failure under the name of its culprit, tried as a component first and then as an object;
 * a null culprit fails both casts and leaves the bare message.
 */
#include "engine/scene/guard.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Quarrow {

void LogFailure(const Entity* culprit, const std::exception& failure) {
  if (const auto* component = dynamic_cast<const Component*>(culprit)) {
    Log::Error("{0} on '{1}': {2}", component->Type().description.name, component->Owner().Name(),
               failure.what());
  } else if (const auto* object = dynamic_cast<const Object*>(culprit)) {
    Log::Error("'{0}': {1}", object->Name(), failure.what());
  } else {
    Log::Error(failure.what());
  }
}

}  // namespace Quarrow
