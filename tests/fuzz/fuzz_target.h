// What the fuzz targets share. Each is one "_fuzz.cpp" file, which scripts/fuzz builds and runs.
#pragma once

#include <string_view>

namespace Quarrow {

// A target defines this. A crash, a hang, a sanitizer's report or an exception is a finding.
void TryInput(std::string_view input);

// So is a promise that does not hold.
void Require(bool holds, std::string_view promise);

}  // namespace Quarrow
