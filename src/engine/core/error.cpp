/*
 * Throws the Error that At raises for an index outside its list.
 */
#include "engine/core/error.h"

#include "engine/core/text.h"

namespace Quarrow {

void RaiseOutOfRange(long long index, std::size_t size) {
  throw Error(Format("Index {0} is outside a list of {1}", index, size));
}

}  // namespace Quarrow
