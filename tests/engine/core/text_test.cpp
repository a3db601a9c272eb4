/*
 * Checks the conversions between text and values: formatting, parsing, UTF-8, colours and dates.
 * The parsers share one rule: input that is not wholly valid gives an empty result, never a
 * partial one.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/utf8.h"

namespace Quarrow {
namespace {

// The gap between the values lets the test print 5, which has no name and comes out as a number.
enum class Fruit { Apple, Pear = 13 };

TEST(Format, FillsPlaceholdersInTheirStyle) {
  EXPECT_EQ(Format("{1} {0} {1}", "a", true), "True a True");
  // A half goes up here, 2.5 to 3, whereas RoundToInt takes it to the even 2.
  EXPECT_EQ(Format("{0:F2} {1:f1} {2:F0} {3}", 12.345f, 3, 2.5f, 0.1f), "12.35 3.0 3 0.1");
  // The zeros set a least width and cut nothing off, so 100 stays whole.
  EXPECT_EQ(Format("{0:00}:{1:00}", 100, 5), "100:05");
  EXPECT_EQ(Format("{0} {1} {2}", Fruit::Apple, Fruit::Pear, Fruit{5}), "Apple Pear 5");
  // Braces that hold no index of an argument stay as they are, and text that was filled in is not
  // searched again.
  EXPECT_EQ(Format("{\"a\":{0}} {1} {n} {", "{0}"), "{\"a\":{0}} {1} {n} {");
}

TEST(Parse, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
  EXPECT_EQ(ParseBool(" fALSE "), false);
  // The last is one more than the largest int.
  for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Utf8, KeepsCharactersAndReplacesWhatIsNone) {
  EXPECT_EQ(DecodeUtf8("aé血😀"), U"aé血😀");
  EXPECT_EQ(EncodeUtf8(U"aé血😀"), "aé血😀");

  // Cut short, too long a form, and half a surrogate pair.
  EXPECT_EQ(DecodeUtf8("\xE8\xA1!"), U"\uFFFD\uFFFD!");
  // Each byte of a refused form gets its own replacement mark, two here and three below.
  EXPECT_EQ(DecodeUtf8("\xC0\x80"), U"\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Color, ReadsTheThreeHtmlForms) {
  // Each digit of the short form is doubled, and a missing alpha means opaque.
  EXPECT_EQ(Color::FromHtml("#f80")->ToHtml(), "#FF8800FF");
  EXPECT_EQ(Color::FromHtml("#9400D3")->ToHtml(), "#9400D3FF");
  EXPECT_EQ(Color::FromHtml("#fe480080")->ToHtml(), "#FE480080");
  for (const char* bad : {"", "fff", "#ff", "#gg0000"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(DateTime, ReadsOnlyRealMoments) {
  const DateTime leapDay = DateTime::Parse("2028/02/29T23:59:30").value();
  EXPECT_EQ(leapDay.ToText(), "2028-02-29 23:59:30");
  // 30 seconds to midnight and 100 after it. Without the leap day's own midnight the sum would be
  // off by a day.
  EXPECT_EQ(DateTime::Parse("2028-03-01 00:01:40")->SecondsSince(leapDay), 130);
  for (const char* bad : {"", "soon", "2027-02-29 00:00:00", "2028-01-01 24:00:00", "2028-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace Quarrow
