/*
 * Keeps time as a count of ticks since the start of year 1 and converts it to and from calendar
 * text. The clock either follows the device's local time or, once a time is set, holds its own
 * count, which moves only when told to. Conversions go through a whole day number plus the ticks
 * within that day, and the two date functions are inverses of each other.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace busline {

namespace {

constexpr ClockTicks kTicksPerDay = 86'400 * Clock::kTicksPerSecond;
// 1970-01-01 00:00 counted from 0001-01-01 00:00.
constexpr ClockTicks kUnixEpochTicks = 621'355'968'000'000'000ULL;

// Days from 0001-01-01 to the date in the proleptic Gregorian calendar.
std::int64_t daysSinceYearOne(int year, int month, int day) {
  // Years are counted from March, which puts the leap day last and lets one formula give the month
  // starts. For 0001-01-01, y is 0 and dayOfYear is 1532 / 5 = 306, so the result is 0. The
  // divisions round towards zero, so years start at 1.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = y / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // era * 146097 + dayOfEra counts from 0000-03-01; 0001-01-01 is 306 days later.
  return era * 146097 + dayOfEra - 306;
}

struct CalendarDate {
  int year, month, day;
};

// Undoes daysSinceYearOne: day 0 becomes z = 306, then mp = 1532 / 153 = 10, which is January, day
// 1, and the year goes up by one to 1.
CalendarDate dateOfDay(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = z / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// `month` must be 1..12, as it indexes the table directly.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

ClockTicks moved(ClockTicks ticks, double seconds) {
  const double delta = std::round(seconds * static_cast<double>(Clock::kTicksPerSecond));
  if (std::isnan(delta)) return ticks;
  // Ticks are unsigned, so going back past the start has to stop at 0 instead of wrapping. Both
  // limits are tested in floating point because converting an out-of-range double to an integer is
  // undefined; infinities end at the limits as well.
  if (delta < 0.0 && -delta >= static_cast<double>(ticks)) return 0;
  // The far end saturates rather than overflows.
  const double room = static_cast<double>(std::numeric_limits<ClockTicks>::max() - ticks);
  if (delta >= room) return std::numeric_limits<ClockTicks>::max();
  return delta < 0.0 ? ticks - static_cast<ClockTicks>(-delta) : ticks + static_cast<ClockTicks>(delta);
}

}  // namespace

ClockTicks Clock::now() const { return setTicks_ ? *setTicks_ : deviceLocalTicks(); }

// Starting from now() means that the first call on a clock following the device also sets it: from
// then on it no longer follows device time.
void Clock::advance(double seconds) { setTicks_ = moved(now(), seconds); }

// Does nothing while the device time is followed, since that already moves by itself.
void Clock::runRealSeconds(float seconds) {
  if (setTicks_) setTicks_ = moved(*setTicks_, seconds);
}

ClockTicks deviceLocalTicks() {
  using namespace std::chrono;
  const auto sinceEpoch = system_clock::now().time_since_epoch();
  const std::time_t wholeSeconds = duration_cast<seconds>(sinceEpoch).count();
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
  // The offset is in seconds east of UTC, daylight saving included: two hours ahead adds 7200
  // seconds' worth of ticks. It can be negative, so the sum stays signed until the cast.
  return kUnixEpochTicks + static_cast<ClockTicks>(ticks + local.tm_gmtoff * static_cast<std::int64_t>(Clock::kTicksPerSecond));
}

ClockTicks ticksFromCalendar(int year, int month, int day, int hour, int minute, int second) {
  const auto days = static_cast<ClockTicks>(daysSinceYearOne(year, month, day));
  const auto seconds = static_cast<ClockTicks>(hour * 3600 + minute * 60 + second);
  return days * kTicksPerDay + seconds * Clock::kTicksPerSecond;
}

std::optional<ClockTicks> parseClockTime(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  const std::string s(text);
  // %n stores how many characters were read, and comparing that with the length rejects trailing
  // text. "2024-05-01T08:30" matches the date here but stops at 10 of 16 characters, so the next
  // form is tried. A date alone leaves the time at midnight.
  const bool dateOnly = std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) == 3 &&
                        used == static_cast<int>(s.size());
  const bool withMinutes = !dateOnly &&
                           std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &year, &month, &day, &hour, &minute,
                                       &used) == 5 && used == static_cast<int>(s.size());
  const bool withSeconds = !dateOnly && !withMinutes &&
                           std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                                       &second, &used) == 6 && used == static_cast<int>(s.size());
  if (!dateOnly && !withMinutes && !withSeconds) return std::nullopt;
  // The month is checked before the day, so daysInMonth never sees one outside its table.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  return ticksFromCalendar(year, month, day, hour, minute, second);
}

std::string formatClockMinute(ClockTicks ticks) {
  const auto days = static_cast<std::int64_t>(ticks / kTicksPerDay);
  // Seconds are dropped, not rounded: 3661 seconds into the day prints as 01:01.
  const auto secondOfDay = static_cast<int>((ticks % kTicksPerDay) / Clock::kTicksPerSecond);
  const CalendarDate date = dateOfDay(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, secondOfDay / 3600,
                secondOfDay / 60 % 60);
  return text;
}

}  // namespace busline
