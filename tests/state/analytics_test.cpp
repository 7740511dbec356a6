/*
 * Checks the path of an analytics event from the static logEvent call into the engine's store and
 * the log, and back out in order through readAnalyticsEvents. The store belongs to the fixture and
 * the engine gets a pointer to it. The enabled switch is static and outlives a test, so it is
 * turned on both before and after each one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/ads/analytics_table.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/analytics.h"

namespace busline {
namespace {

class AnalyticsEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setupLog({});
    clearLogCapture();
    Analytics::setEnabled(true);
  }
  void TearDown() override { Analytics::setEnabled(true); }

  // Must stay above engine_, which takes its address: members are destroyed in reverse order, so
  // the store outlives the engine.
  Store store_;
  Engine engine_{{BUSLINE_ASSET_DIR, &store_, true}};
};

TEST_F(AnalyticsEvents, WordAndNumberMakeOneNameWithTime) {
  // Taken before the first event as a lower bound; the check allows equality because both times
  // can fall in the same millisecond.
  const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  Analytics::logEvent("LevelComplete", 5);
  Analytics::logEvent("GameOver", 31);
  const auto events = readAnalyticsEvents(store_);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "LevelComplete5");
  EXPECT_EQ(events[1].name, "GameOver31");
  EXPECT_GE(events[0].unixMillis, before);
  EXPECT_TRUE(logContains("analytics: LevelComplete5"));
}

TEST_F(AnalyticsEvents, SwitchedOffNothingIsKept) {
  Analytics::setEnabled(false);
  Analytics::logEvent("GamePaused", 2);
  EXPECT_TRUE(readAnalyticsEvents(store_).empty());
  EXPECT_FALSE(logContains("GamePaused2"));
}

TEST_F(AnalyticsEvents, NamesAreStoredAsTextNotAsSql) {
  // The quote and bracket would end a string literal if the name were pasted into a statement. The
  // second event shows that the table still takes rows.
  Analytics::logEvent("x'); DROP TABLE analytics_events; --");
  Analytics::logEvent("after");
  const auto events = readAnalyticsEvents(store_);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "x'); DROP TABLE analytics_events; --");
}

}  // namespace
}  // namespace busline
