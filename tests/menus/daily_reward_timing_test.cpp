// The daily rewards' arithmetic: the wait, the two countdown texts, the coins
// by day and reading a saved claim time.
#include <gtest/gtest.h>

#include "menus/daily_reward_timing.h"

namespace busline::daily {
namespace {

// Calls the timing functions directly with fixed tick counts, so no scene, store or clock is
// involved. Tables of cases sit on both sides of each limit: the end of the wait, the cut to whole
// seconds and the largest readable tick count. The panel and calendar texts are checked from the
// same seconds, which keeps the two formats in step.
constexpr ClockTicks kMilli = 10'000;
// Must not be 0, which stands for never claimed.
constexpr ClockTicks kLast = 1'000'000'000'000ULL;

TEST(DailyWait, OpensOnlyOnceTheWaitIsStrictlyOver) {
  struct Case {
    ClockTicks now;
    bool open;
    double secondsLeft;
  } cases[] = {
      {kLast, false, 10.0},
      {kLast + 9'999 * kMilli, false, 0.001},
      {kLast + 10'000 * kMilli, false, 0.0},  // exactly 10 s
      {kLast + 10'000 * kMilli + kMilli - 1, false, 0.0},  // under a whole millisecond more
      {kLast + 10'001 * kMilli, true, -0.001},
      {kLast - 1, false, 10.0},  // the clock behind the claim: the full wait
      {0, false, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    // The wait is ten seconds, counted in whole milliseconds: 9'999 ms leave 0.001 s, and 10'000
    // ms leave 0 but are still closed.
    const Wait wait = waitSince(kLast, c.now, 10);
    EXPECT_EQ(wait.open, c.open);
    EXPECT_NEAR(wait.secondsLeft, c.secondsLeft, 1e-9);
  }
  EXPECT_TRUE(waitSince(0, kLast, 86400).open);  // never claimed: open at once
}

TEST(DailyCountdown, ShowsWholeSecondsLeft) {
  struct Case {
    double left;
    const char* panel;
    const char* calendar;
  } cases[] = {
      {5 * 3600 + 7 * 60 + 9, "05h 07m 09s", "05:07:09"},
      {3600 + 2 * 60 + 5.4, "01h 02m 05s", "01:02:05"},
      {59.6, "00h 00m 59s", "00:00:59"},
      {119.99, "00h 01m 59s", "00:01:59"},
      {0.2, "00h 00m 00s", "00:00:00"},
      {-3.0, "00h 00m 00s", "00:00:00"},
      {100 * 3600.0, "100h 00m 00s", "100:00:00"},
  };
  // Negative time shows as zero, and hours are not folded into days, so 100 hours take three
  // digits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(panelCountdown(c.left), c.panel);
    EXPECT_EQ(calendarCountdown(c.left), c.calendar);
  }
}

TEST(DailyCoins, PayTheFirstThirdAndFifthClaims) {
  const int paid[] = {500, 0, 1000, 0, 12000, 0, 0, 0};
  // The argument is the number of earlier claims: 0 pays 500, 2 pays 1000 and 4 pays 12000. An
  // index of 7, past the week, pays nothing.
  for (int before = 0; before < 8; ++before) EXPECT_EQ(coinsForClaim(before), paid[before]) << before;
  EXPECT_EQ(coinsForClaim(-1), 0);
}

TEST(DailyClaimTime, ReadsOnlyAnUnsignedDecimalTickCount) {
  EXPECT_EQ(parseTicks("0"), 0u);
  EXPECT_EQ(parseTicks("638712345678901234"), 638712345678901234ULL);
  EXPECT_EQ(parseTicks("18446744073709551615"), 18446744073709551615ULL);
  // The number ending in 616 is one above the 64-bit maximum read just before; it must be refused,
  // not wrapped to 0.
  for (const char* bad : {"", "-1", "+5", " 5", "5 ", "0x10", "1e9", "18446744073709551616", "abc"}) {
    EXPECT_FALSE(parseTicks(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace busline::daily
