// Keeps one object's mistake from stopping the frame.
#pragma once

#include <exception>

#include "engine/scene/ref.h"

namespace Quarrow {

// Logs an error with the name of the object, or of the component and its object, that raised it.
void LogFailure(const Entity* culprit, const std::exception& failure);

template <class Action>
void Guard(const Entity* culprit, const Action& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    LogFailure(culprit, failure);
  }
}

}  // namespace Quarrow
