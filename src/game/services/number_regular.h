// Amounts as the short texts that currency and reward labels show.
#pragma once

#include <string>

namespace Quarrow::NumberRegular {

// "9999", "12.35K", "1.50M", "2.50B".
std::string KeepTwoDecimal(float rValue);

}  // namespace Quarrow::NumberRegular
