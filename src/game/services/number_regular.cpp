/*
 * Divides an amount by the unit of the first row it exceeds, and cuts any other to a whole number.
 */
#include "game/services/number_regular.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"

namespace Quarrow::NumberRegular {
namespace {

struct Abbreviation {
  float above;
  float unit;
  const char* pattern;
};

// Largest first, as the first match wins. The test is strict: 10000 stays "10000", while 25000
// becomes "25.00K".
constexpr Abbreviation kAbbreviations[] = {
    {1e9f, 1e9f, "{0:f2}B"},
    {1e6f, 1e6f, "{0:f2}M"},
    {1e4f, 1e3f, "{0:f2}K"},
};

}  // namespace

std::string KeepTwoDecimal(float rValue) {
  for (const auto& [above, unit, pattern] : kAbbreviations) {
    if (rValue > above) return Format(pattern, rValue / unit);
  }
  return ToText(TruncateToInt(rValue));
}

}  // namespace Quarrow::NumberRegular
