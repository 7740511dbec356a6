#pragma once
// Clock: the local wall-clock time the game saves and shows (the daily
// rewards' waits, the leaderboard's dates), as ticks of 100 ns since
// 0001-01-01 00:00 of the local calendar.
//
// In play it reads the device's local time. A clock that was set (a scenario's
// `clock set` or `clock advance`) reads the set time and then runs on with the
// engine's real frame time, so a headless run can let days pass in a few
// frames and still count the seconds of a countdown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace busline {

using ClockTicks = std::uint64_t;

class Clock {
 public:
  static constexpr ClockTicks kTicksPerSecond = 10'000'000;

  ClockTicks now() const;
  // From now on the clock reads `ticks`, running on with real frame time.
  void set(ClockTicks ticks) { setTicks_ = ticks; }
  // Moves the clock by `seconds` (negative: back); it stays set from then on.
  // A move before 0001-01-01 stops there.
  void advance(double seconds);
  bool isSet() const { return setTicks_.has_value(); }
  // Back to the device's time.
  void reset() { setTicks_.reset(); }

  // Called by the engine once a frame with the frame's real seconds.
  void runRealSeconds(float seconds);

 private:
  std::optional<ClockTicks> setTicks_;
};

// The device's local time now, in ticks.
ClockTicks deviceLocalTicks();

// Ticks of a local calendar date and time; year 1 to 9999.
ClockTicks ticksFromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "2026-12-25T08:30:00", "2026-12-25T08:30" or "2026-12-25"; nullopt when malformed or not a real date.
std::optional<ClockTicks> parseClockTime(std::string_view text);
// "2026-12-25 08:30".
std::string formatClockMinute(ClockTicks ticks);

}  // namespace busline
