// The engine's clock: calendar dates to ticks and back, the times a scenario
// may set, and a set clock running on with real frame time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/modules.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "scenario/scenario.h"

namespace busline {
namespace {

constexpr ClockTicks kSecond = Clock::kTicksPerSecond;

TEST(ClockCalendar, CountsTicksFromTheFirstDayOfYearOne) {
  EXPECT_EQ(ticksFromCalendar(1, 1, 1), 0u);
  EXPECT_EQ(ticksFromCalendar(1, 1, 2), 86400 * kSecond);
  EXPECT_EQ(ticksFromCalendar(1970, 1, 1), 621'355'968'000'000'000ULL);  // the Unix epoch
  // A leap day, and the day after a century that is not a leap year.
  EXPECT_EQ(ticksFromCalendar(2024, 3, 1) - ticksFromCalendar(2024, 2, 28), 2 * 86400 * kSecond);
  EXPECT_EQ(ticksFromCalendar(1900, 3, 1) - ticksFromCalendar(1900, 2, 28), 86400 * kSecond);
}

TEST(ClockCalendar, ReadsAndWritesTheTimesOfScenarios) {
  struct Case {
    const char* text;
    const char* minute;  // formatted back, "" when the text is refused
  } cases[] = {
      {"2026-12-25T08:30:00", "2026-12-25 08:30"}, {"2026-12-25T08:30", "2026-12-25 08:30"},
      {"2024-02-29", "2024-02-29 00:00"},          {"0001-01-01", "0001-01-01 00:00"},
      {"2023-02-29", ""},                          {"2026-13-01", ""},
      {"2026-12-25T24:00", ""},                    {"2026-12-25 08:30", ""},
      {"tomorrow", ""},                            {"2026-12-25T08:30:00Z", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto ticks = parseClockTime(c.text);
    EXPECT_EQ(ticks.has_value(), c.minute[0] != '\0');
    if (ticks) {
      EXPECT_EQ(formatClockMinute(*ticks), c.minute);
    }
  }
}

TEST(EngineClock, ReadsTheDeviceUntilSetThenRunsOnWithRealFrameTime) {
  Engine engine(EngineOptions{});
  const ClockTicks device = deviceLocalTicks();
  EXPECT_FALSE(engine.clock().isSet());
  EXPECT_LE(device - 60 * kSecond, engine.clock().now());
  const ClockTicks noon = ticksFromCalendar(2026, 6, 1, 12, 0, 0);
  engine.clock().set(noon);
  engine.time().setTimeScale(0.0f);  // real time runs on while the game is paused
  engine.runFrame(0.25f);
  EXPECT_EQ(engine.clock().now(), noon + kSecond / 4);
  engine.clock().advance(86400.0);
  EXPECT_EQ(engine.clock().now(), noon + 86400 * kSecond + kSecond / 4);
  engine.clock().advance(-1e12);  // no earlier than year one
  EXPECT_EQ(engine.clock().now(), 0u);
  engine.clock().reset();
  EXPECT_GE(engine.clock().now(), device);
}

TEST(EngineClock, AStepPastTheTicksRangeSaturatesAndScriptsMayNotAskForOne) {
  Engine engine(EngineOptions{});
  engine.clock().set(ticksFromCalendar(2026, 6, 1, 12, 0, 0));
  engine.clock().advance(1e300);
  EXPECT_EQ(engine.clock().now(), std::numeric_limits<ClockTicks>::max()) << "no overflow back to year one";
  registerScenarioCommands();
  for (const char* step : {"1e300", "inf", "nan", "4e9"}) {
    Scenario s;
    EXPECT_TRUE(parseScenario(std::string("clock advance ") + step + "\n", s)) << step;
  }
  Scenario ok;
  EXPECT_FALSE(parseScenario("clock advance 86400\n", ok));
}

}  // namespace
}  // namespace busline
