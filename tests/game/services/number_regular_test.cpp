/*
 * Checks the short form of amounts: up to 10000 the fraction is cut off, so -5.7 gives -5, and
 * each unit starts strictly above its threshold, so 1e6 is still 1000.00K.
 */
#include "game/services/number_regular.h"

#include <gtest/gtest.h>

namespace Quarrow {
namespace {

TEST(NumberRegular, AbbreviatesOnlyAboveEachThreshold) {
  const std::pair<float, const char*> cases[] = {
      {-5.7f, "-5"},     {99.9f, "99"},      {10000, "10000"},
      {10001, "10.00K"}, {12345, "12.35K"},  {1e6f, "1000.00K"},
      {1.5e6f, "1.50M"}, {1e9f, "1000.00M"}, {2.5e9f, "2.50B"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberRegular::KeepTwoDecimal(value), text);
}

}  // namespace
}  // namespace Quarrow
