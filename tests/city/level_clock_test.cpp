/*
 * Checks how seconds become the clock's text.
 */
#include <gtest/gtest.h>

#include "city/level_clock.h"

namespace busline {
namespace {

// Fractions are cut, not rounded, so 59.99 stays 0 : 59, and -0.4 becomes 0 : 00 without a sign.
TEST(ToMinuteSeconds, WholeSecondsWithUnpaddedMinutes) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {
      {65.9f, "1 : 05"}, {600.0f, "10 : 00"}, {9.5f, "0 : 09"}, {59.99f, "0 : 59"},
      {60.0f, "1 : 00"}, {90.0f, "1 : 30"},   {0.0f, "0 : 00"}, {-0.4f, "0 : 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToMinuteSeconds(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace busline
