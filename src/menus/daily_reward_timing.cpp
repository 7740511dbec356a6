/*
 * Computes waits, countdown texts, payouts and parsed claim times from the arguments alone, with
 * no state kept between calls.
 */
#include "menus/daily_reward_timing.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace busline::daily {

namespace {

struct HoursMinutesSeconds {
  long long hours, minutes, seconds;
};

// Whole seconds left, never below 0, cut into hours, minutes and seconds.
HoursMinutesSeconds split(double secondsLeft) {
  const long long whole = secondsLeft > 0.0 ? static_cast<long long>(std::floor(secondsLeft)) : 0;
  // For example, 18429 seconds give 5 hours, 307 % 60 = 7 minutes and 9 seconds.
  return {whole / 3600, whole / 60 % 60, whole % 60};
}

}  // namespace

Wait waitSince(ClockTicks lastClaim, ClockTicks now, long long waitSeconds) {
  const double wait = static_cast<double>(waitSeconds);
  // Tested before the subtraction below, which needs a claim time that is not in the future.
  if (now < lastClaim) return {false, wait};
  // Whole milliseconds since the claim, as the countdown counts them.
  const auto millis = static_cast<long long>((now - lastClaim) / 10'000);
  const long long waitMillis = waitSeconds * 1000;
  // Both sides are whole milliseconds. With a 10 second wait, 10000 ms is still closed with 0
  // seconds left, and 10001 ms is open with -0.001.
  return {millis > waitMillis, static_cast<double>(waitMillis - millis) / 1000.0};
}

std::string panelCountdown(double secondsLeft) {
  const HoursMinutesSeconds t = split(secondsLeft);
  char text[48];
  std::snprintf(text, sizeof text, "%02lldh %02lldm %02llds", t.hours, t.minutes, t.seconds);
  return text;
}

std::string calendarCountdown(double secondsLeft) {
  const HoursMinutesSeconds t = split(secondsLeft);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", t.hours, t.minutes, t.seconds);
  return text;
}

int coinsForClaim(int claimedBefore) {
  switch (claimedBefore) {
    case 0: return 500;
    case 2: return 1000;
    case 4: return 12000;
    default: return 0;
  }
}

std::optional<ClockTicks> parseTicks(std::string_view text) {
  ClockTicks ticks = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, ticks);
  // from_chars stops at the first character that does not fit, so "12x" parses 12 but leaves
  // `rest` short of the end and is refused. A number too large for the type is refused through
  // `error`.
  if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
  return ticks;
}

}  // namespace busline::daily
