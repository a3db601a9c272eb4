// For the programs that must show that something allocates nothing: linked into one, this replaces
// every form of new and delete with one that counts.
#pragma once

#include <cstdint>

namespace Quarrow {

// How many times this thread has asked for memory since it started.
std::int64_t AllocationsOnThisThread();

}  // namespace Quarrow
