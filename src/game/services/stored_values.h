// The player's files can hold anything. What is wrong with a stored value is logged as an error,
// once in a run however often it is read, and the store is left as it is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Quarrow {

void ReportStoredValue(std::string error);

// The nearest value from 0 to `most`. `what` names it in the error.
template <class Number>
Number NearestUpTo(Number most, Number stored, std::string_view what) {
  const Number nearest = std::max(std::min(stored, most), Number());
  if (nearest != stored) {
    ReportStoredValue(
        Format("The stored {0}, {1}, is out of range; {2} is used", what, stored, nearest));
  }
  return nearest;
}

}  // namespace Quarrow
