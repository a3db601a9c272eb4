// The clocks that a host supplies: the device's own, or one that moves only when told to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quarrow {

// A moment on the device's local calendar.
struct DateTime {
  double seconds = 0;  // Since 1970-01-01 00:00:00, local time.

  // Reads "2030-01-31 18:05:00"; also with '/' in the date, or 'T' before the time.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToText() const;

  double SecondsSince(DateTime earlier) const { return seconds - earlier.seconds; }
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double MonotonicSeconds() const = 0;  // From an arbitrary start; never steps back.
  virtual DateTime LocalNow() const = 0;
};

class DeviceClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  DateTime LocalNow() const override;
};

class ManualClock final : public Clock {
 public:
  void Advance(double seconds) { mElapsed += seconds; }

  // Sets the calendar forward or back, as the player or a change of summer time does. The
  // monotonic clock takes no notice.
  void StepLocalTime(double seconds) { mLocalStep += seconds; }

  double MonotonicSeconds() const override { return mElapsed; }
  DateTime LocalNow() const override { return {kStart + mLocalStep + mElapsed}; }

 private:
  static constexpr double kStart = 1'893'456'000;  // 2030-01-01.

  double mElapsed = 0;
  double mLocalStep = 0;
};

}  // namespace Quarrow
