// For work that must never stop the program, such as a sound or a bar's refresh: what goes wrong in
// it is logged, and the rest of it is skipped.
#pragma once

#include <functional>
#include <string_view>

namespace Quarrow {

// An error out of `action` is logged as `prefix` followed by its message, and answers false.
bool Attempt(std::string_view prefix, const std::function<void()>& action);

// The same, with the calls that led to the attempt as a second error line.
void AttemptWithTrace(std::string_view prefix, const std::function<void()>& action);

}  // namespace Quarrow
