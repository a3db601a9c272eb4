/*
 * Runs work behind a catch that turns a std::exception into a logged line and a false result. The
 * traced form builds on the plain one and adds the call stack only after a failure.
 */
#include "engine/core/attempt.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace Quarrow {
namespace {

// backtrace_symbols allocates one block for the pointers and their texts, so a single free
// releases it all. When it gives null, the trace is empty.
std::string StackTrace() {
  constexpr int kDeepest = 16;
  std::array<void*, kDeepest> frames{};
  const int depth = backtrace(frames.data(), kDeepest);
  const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), depth),
                                                      std::free);
  return lines ? Join({lines.get(), lines.get() + depth}, "\n") : std::string();
}

}  // namespace

bool Attempt(std::string_view prefix, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{0}{1}", prefix, failure.what());
    return false;
  }
}

// The stack is read after the catch, so it shows who called this, not where the error was thrown.
void AttemptWithTrace(std::string_view prefix, const std::function<void()>& action) {
  if (!Attempt(prefix, action)) Log::Error(StackTrace());
}

}  // namespace Quarrow
