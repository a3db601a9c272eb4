/*
 * Reads the device's clocks and converts between calendar text and seconds. A DateTime counts
 * local time as if every day had 24 hours, so neither parsing nor printing applies a time zone;
 * only LocalNow adds the offset.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/text.h"

namespace Quarrow {
namespace {

// The start of the count is the clock's own: arbitrary for steady_clock, 1970 in UTC for
// system_clock.
template <class ChronoClock>
double SecondsOn() {
  return std::chrono::duration<double>(ChronoClock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed(Trim(text));
  unsigned year, month, day, hour, minute, second;
  int length = 0;
  // %n stores the length read only once all the fields have matched, so a partial match leaves it
  // 0. A length short of the text means that something follows the seconds.
  std::sscanf(trimmed.c_str(), "%4u%*1[-/]%2u%*1[-/]%2u%*1[ T]%2u:%2u:%2u%n", &year, &month, &day,
              &hour, &minute, &second, &length);
  if (length == 0 || static_cast<std::size_t>(length) != trimmed.size()) return std::nullopt;

  const auto date =
      std::chrono::year(static_cast<int>(year)) / static_cast<int>(month) / static_cast<int>(day);
  // Refuses days that the month lacks, such as 2030-02-30.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const double days = std::chrono::sys_days(date).time_since_epoch().count();
  // 1970-01-02 01:00:00 gives ((1 * 24 + 1) * 60 + 0) * 60 + 0 = 90000.
  return DateTime{((days * 24 + hour) * 60 + minute) * 60 + second};
}

std::string DateTime::ToText() const {
  const auto whole = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // The seconds are local already; localtime_r would add the offset a second time.
  gmtime_r(&whole, &parts);
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

double DeviceClock::MonotonicSeconds() const { return SecondsOn<std::chrono::steady_clock>(); }

DateTime DeviceClock::LocalNow() const {
  const double universal = SecondsOn<std::chrono::system_clock>();
  const auto whole = static_cast<std::time_t>(universal);
  std::tm local{};
  localtime_r(&whole, &local);
  // The offset is the one in force at that moment, summer time included. Adding it to `universal`
  // keeps the fraction of a second.
  return {universal + static_cast<double>(local.tm_gmtoff)};
}

}  // namespace Quarrow
