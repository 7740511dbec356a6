#include <gtest/gtest.h>

#include <vector>

#include "city/traffic_watch.h"

namespace busline {
namespace {

// The autopilot's look-out: a bus 12 m long at the origin, its way straight
// north. Only a car on its way ahead of its nose and within its watch holds it.
TEST(TrafficWatch, TheAutopilotSeesOnlyACarOnItsWayAheadWithinItsWatch) {
  std::vector<Vec2> way;
  for (int i = 0; i <= 60; ++i) way.emplace_back(0.0f, static_cast<float>(i));
  const float halfLength = 6.0f, halfWidth = 1.25f;
  struct Case {
    const char* where;
    Vec3 centre;
    Vec3 forward;
    float gap;  // < 0: none
  };
  const Case cases[] = {
      {"ahead in its lane", {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}, 11.0f},
      {"across its way ahead", {0.0f, 0.0f, 15.0f}, {1.0f, 0.0f, 0.0f}, 8.0f},
      {"at its nose", {0.4f, 0.0f, 8.5f}, {0.0f, 0.0f, 1.0f}, 0.0f},
      {"in the next lane", {3.5f, 0.0f, 14.0f}, {0.0f, 0.0f, 1.0f}, -1.0f},
      {"coming the other way", {-5.0f, 0.0f, 14.0f}, {0.0f, 0.0f, -1.0f}, -1.0f},
      {"behind", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, -1.0f},
      {"beyond its watch", {0.0f, 0.0f, halfLength + kTrafficWatch + 6.0f}, {0.0f, 0.0f, 1.0f}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const RoadObstacle car{&c, nullptr, c.centre, c.forward, 2.15f, 0.9f};
    const auto gap = trafficGapAhead(way, halfLength, halfWidth, {car});
    if (c.gap < 0.0f) {
      EXPECT_FALSE(gap) << "held at " << gap.value_or(0.0f) << " m";
    } else {
      ASSERT_TRUE(gap);
      EXPECT_NEAR(*gap, c.gap, 1.0f);
    }
  }
}

}  // namespace
}  // namespace busline
