#pragma once
// The current time and file modification times, replaceable in tests.

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform::clock {

// A local date and time, as the Windows system time gave it.
struct DateTime {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Days since 1899-12-30 with the time as fraction (the Windows date serial).
  double ToSerial() const;
  static DateTime FromSerial(double serial);
  static DateTime FromTime(std::time_t t);
  std::time_t ToTime() const;
  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
  }
};

DateTime Now();
// The local modification time of a file; nothing when it is missing.
std::optional<DateTime> FileModified(std::string_view path);

// Tests replace the sources; an empty function restores the real one.
void SetNowSource(std::function<DateTime()> source);
void SetFileTimeSource(std::function<std::optional<DateTime>(std::string_view)> source);

}  // namespace vorn::platform::clock
