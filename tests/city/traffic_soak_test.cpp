#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "city/traffic_cars.h"
#include "city/traffic_lanes.h"
#include "city_fixture.h"

namespace busline {
namespace {

// Two cars' footprints on the ground overlap (rectangles, separating axes).
bool overlap(const RoadObstacle& a, const RoadObstacle& b) {
  auto axes = [](const RoadObstacle& o) {
    Vec2 f = glm::normalize(Vec2(o.forward.x, o.forward.z));
    return std::pair<Vec2, Vec2>{f, Vec2(f.y, -f.x)};
  };
  auto [af, ar] = axes(a);
  auto [bf, br] = axes(b);
  const Vec2 d(b.centre.x - a.centre.x, b.centre.z - a.centre.z);
  for (Vec2 axis : {af, ar, bf, br}) {
    const float ra = a.halfLength * std::fabs(glm::dot(af, axis)) + a.halfWidth * std::fabs(glm::dot(ar, axis));
    const float rb = b.halfLength * std::fabs(glm::dot(bf, axis)) + b.halfWidth * std::fabs(glm::dot(br, axis));
    if (std::fabs(glm::dot(d, axis)) > ra + rb) return false;
  }
  return true;
}

std::string where(const GameObject& car) {
  std::ostringstream text;
  text << car.name() << " at (" << car.position().x << ", " << car.position().z << ")";
  return text.str();
}

class TrafficSoak : public test::CityFixture {
 protected:
  void soak(const char* level, int seconds, size_t atLeastCars, int atLeastLaneChanges);
};

// Minutes of a level's traffic, checked every second: every car on the road
// (within reach of a lane, and the lanes run on the road: see
// traffic_lanes_test), none standing for more than 30 s, none inside another.
void TrafficSoak::soak(const char* level, int seconds, size_t atLeastCars, int atLeastLaneChanges) {
  load(level);
  auto& traffic = component<TrafficCars>("Traffic");
  const auto& drivers = traffic.drivers();
  ASSERT_GE(drivers.size(), atLeastCars);
  const LaneNetwork& lanes = traffic.lanes()->lanes();
  std::map<const TrafficDriver*, std::pair<Vec3, float>> lastMoved;  // where and when it last moved 1 m
  int turnsTaken = 0;
  std::map<const TrafficDriver*, int> lastLane;
  for (int second = 1; second <= seconds; ++second) {
    runSeconds(1.0f, kCoarseFrame);
    const float now = static_cast<float>(second);
    for (const auto& driver : drivers) {
      ASSERT_TRUE(driver);
      const GameObject& car = driver->gameObject();
      const Vec3 p = car.position();
      EXPECT_LT(lanes.nearest(p).offset, 1.5f) << where(car) << " is off its lane at " << now << " s";
      auto [it, fresh] = lastMoved.try_emplace(driver.get(), p, now);
      if (!fresh && glm::length(p - it->second.first) > 1.0f) it->second = {p, now};
      EXPECT_LT(now - it->second.second, 30.0f) << where(car) << " has stood since " << it->second.second << " s";
      if (lastLane[driver.get()] != driver->lane()) ++turnsTaken;
      lastLane[driver.get()] = driver->lane();
    }
    for (size_t i = 0; i < drivers.size(); ++i) {
      for (size_t j = i + 1; j < drivers.size(); ++j) {
        ASSERT_FALSE(overlap(drivers[i]->footprint(), drivers[j]->footprint()))
            << where(drivers[i]->gameObject()) << " meets " << where(drivers[j]->gameObject()) << " at " << now << " s";
      }
    }
    if (HasFailure()) return;
  }
  std::printf("%s: %zu cars, lane changes %d\n", level, drivers.size(), turnsTaken);
  EXPECT_GT(turnsTaken, atLeastLaneChanges);  // the cars went round the city, from lane to lane
}

TEST_F(TrafficSoak, TenMinutesOfLevel1TrafficStayOnTheRoadKeepMovingAndNeverMeet) { soak("Level1", 600, 8, 200); }

// The densest traffic round the roundabout, the avenue and the junctions
// without signals: a car per 100 m of lane.
TEST_F(TrafficSoak, FiveMinutesOfLevel28TrafficStayOnTheRoadKeepMovingAndNeverMeet) { soak("Level28", 300, 60, 1000); }

}  // namespace
}  // namespace busline
