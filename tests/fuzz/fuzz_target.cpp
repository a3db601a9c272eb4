/*
 * Passes the fuzzer's raw bytes as text to the target's TryInput, under a log listener that does
 * nothing, and throws on broken promises.
 */
#include "fuzz/fuzz_target.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"

namespace Quarrow {

void Require(bool holds, std::string_view promise) {
  if (!holds) throw std::logic_error(Format("It does not hold that {0}", promise));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Listener silence([](const Log::Line&) {});
  TryInput({reinterpret_cast<const char*>(data), size});
  return 0;
}

}  // namespace Quarrow
