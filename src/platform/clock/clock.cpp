/*
 * Converts local dates to and from day serials and time_t, and reads the clock and file times.
 * Serials pass through a day count from 1970-01-01, while time_t values go through the C library's
 * local time zone. Now and FileModified ask the replaceable sources first and turn to the system
 * when these are empty. The sources are shared by the whole process and have no lock.
 */
#include "platform/clock/clock.h"

#include <sys/time.h>

#include <cmath>

#include "platform/fs/files.h"

namespace vorn::platform::clock {

namespace {

// The static is built on first use and returned by reference, so the setter can assign to it.
std::function<DateTime()>& NowSource() {
  static std::function<DateTime()> source;
  return source;
}
std::function<std::optional<DateTime>(std::string_view)>& FileTimeSource() {
  static std::function<std::optional<DateTime>(std::string_view)> source;
  return source;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Division truncates toward zero, so 399 is taken off first to round negative years down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing: the era's last day, 146096, gives 145999 / 365 = 399,
  // not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

constexpr std::int64_t kSerialEpochDays = -25569;  // 1899-12-30 relative to 1970-01-01

}  // namespace

double DateTime::ToSerial() const {
  double days = static_cast<double>(DaysFromCivil(year, month, day) - kSerialEpochDays);
  double frac = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
  return days + frac;
}

DateTime DateTime::FromSerial(double serial) {
  DateTime t;
  // Floor keeps the time of day positive before the epoch: -1.25 becomes day -2 and 18:00.
  double whole = std::floor(serial);
  std::int64_t ms = std::llround((serial - whole) * 86400000.0);
  std::int64_t days = static_cast<std::int64_t>(whole);
  // Rounding can reach a full day, as 0.999999999 does; it is carried to the next midnight, or the
  // hour would be 24.
  if (ms >= 86400000) {
    ms -= 86400000;
    ++days;
  }
  CivilFromDays(days + kSerialEpochDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

DateTime DateTime::FromTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  return d;
}

std::time_t DateTime::ToTime() const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies. Milliseconds are
  // dropped.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

DateTime Now() {
  if (NowSource()) return NowSource()();
  timeval tv{};
  gettimeofday(&tv, nullptr);
  DateTime d = DateTime::FromTime(tv.tv_sec);
  d.millisecond = static_cast<int>(tv.tv_usec / 1000);
  return d;
}

std::optional<DateTime> FileModified(std::string_view path) {
  if (FileTimeSource()) return FileTimeSource()(path);
  std::optional<std::time_t> t = fs::FileModifiedTime(path);
  if (!t) return std::nullopt;
  return DateTime::FromTime(*t);
}

void SetNowSource(std::function<DateTime()> source) { NowSource() = std::move(source); }

void SetFileTimeSource(std::function<std::optional<DateTime>(std::string_view)> source) {
  FileTimeSource() = std::move(source);
}

}  // namespace vorn::platform::clock
