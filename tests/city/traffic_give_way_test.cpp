#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/lane_network.h"
#include "city/traffic_cars.h"
#include "city/traffic_driver.h"
#include "city/wheel_rotation.h"
#include "city_fixture.h"
#include "platform/physics/primitive_colliders.h"

namespace busline {
namespace {

// A crossing without signals: "S" comes up from the south and turns right
// into "E" through "S>E"; "W" comes from the west and goes straight on into
// "E" through "W>E". Both ways through end where "E" begins.
const char* kCrossing = R"({
  "lanes": [
    {"id": "S", "points": [[2.5, 0, -40], [2.5, 0, -8]], "next": ["S>E"]},
    {"id": "S>E", "points": [[2.5, 0, -8], [2.6, 0, -5], [3.5, 0, -3.4], [5.0, 0, -2.6], [8, 0, -2.5]],
     "next": ["E"], "speed": 6, "junction": true},
    {"id": "W", "points": [[-60, 0, -2.5], [-8, 0, -2.5]], "next": ["W>E"]},
    {"id": "W>E", "points": [[-8, 0, -2.5], [8, 0, -2.5]], "next": ["E"], "junction": true},
    {"id": "E", "points": [[8, 0, -2.5], [200, 0, -2.5]]}
  ]
})";

class TrafficGiveWay : public test::CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("StopTest");
    lanes_ = LaneNetwork::parse(kCrossing);
  }

  TrafficDriver& car(const std::string& name, const char* lane, float distance) {
    GameObject* object = scene().createObject(name);
    object->setActive(false);
    object->addComponent<WheelRotation>();
    auto* driver = object->addComponent<TrafficDriver>();
    object->setActive(true);
    EXPECT_TRUE(driver->place(lanes_, lanes_.laneIndex(lane), distance));
    drivers_.push_back(driver);
    return *driver;
  }
  static void hold(TrafficDriver& driver, bool held) {
    driver.gameObject().getComponent<WheelRotation>()->setEnabled(!held);
  }
  // One step of every car, each watching the others.
  void step(float dt = 0.05f) {
    std::vector<RoadObstacle> road;
    for (TrafficDriver* d : drivers_) road.push_back(d->footprint());
    for (TrafficDriver* d : drivers_) d->step(lanes_, 0.0f, road, dt);
  }
  bool on(const TrafficDriver& driver, const char* lane) const { return driver.lane() == lanes_.laneIndex(lane); }
  // The car's front is short of the end of the lane it waits on.
  bool shortOfTheJunction(const TrafficDriver& driver) const {
    return !lanes_.lanes()[static_cast<size_t>(driver.lane())].junction &&
           driver.distance() + driver.halfLength <= lanes_.lanes()[static_cast<size_t>(driver.lane())].length();
  }

  LaneNetwork lanes_;
  std::vector<TrafficDriver*> drivers_;
};

// A car stands in the junction across the turn's way out (held there): the
// turning car waits at its line, not in the junction behind it. Once the car
// drives off, the turn follows it through and never stands inside the
// junction. The old rule gave way only to moving cars and drove the turn in.
TEST_F(TrafficGiveWay, TheTurnWaitsShortOfTheJunctionAndNeverStopsInIt) {
  TrafficDriver& straight = car("Straight", "W>E", 12.0f);
  hold(straight, true);
  TrafficDriver& turn = car("Turn", "S", 0.0f);
  for (int i = 0; i < 200; ++i) step();  // 10 s
  ASSERT_TRUE(on(turn, "S"));
  EXPECT_TRUE(shortOfTheJunction(turn)) << "front at " << turn.distance() + turn.halfLength << " m of 32";
  EXPECT_LT(turn.speed(), TrafficDriver::kMoving);
  EXPECT_GT(turn.distance(), 20.0f);  // it came up to its line

  hold(straight, false);
  bool through = false;
  for (int i = 0; i < 400 && !through; ++i) {
    step();
    if (on(turn, "S>E")) {
      EXPECT_GE(turn.speed(), TrafficDriver::kMoving) << "stood in the junction at step " << i;
    }
    through = on(turn, "E");
  }
  EXPECT_TRUE(through);
}

// Who goes first when both come on: the turn gives way to a moving car within
// 25 m coming straight on, and not to a car farther off or standing short of
// its own line; the car coming straight on never waits for the turn.
TEST_F(TrafficGiveWay, TheTurnGivesWayToACarComingStraightOnWithinItsWatch) {
  struct Case {
    const char* what;
    float straightFromLine;  // m from the end of "W"
    bool straightHeld;
    bool turnWaits;
  };
  const Case cases[] = {
      {"coming on 20 m off", 20.0f, false, true},
      {"coming on 45 m off", 45.0f, false, false},
      {"standing 10 m off", 10.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (TrafficDriver* d : drivers_) scene().destroyNow(d->gameObject());
    drivers_.clear();
    TrafficDriver& straight = car("Straight", "W", 52.0f - c.straightFromLine);
    TrafficDriver& turn = car("Turn", "S", 24.0f);  // 5.85 m short of its line
    hold(straight, c.straightHeld);
    // Up to speed as it would come on, then on its way; the turn rolls up to its line.
    bool waited = false, straightStopped = false;
    for (int i = 0; i < 60; ++i) {
      step();
      if (on(turn, "S") && turn.speed() < TrafficDriver::kMoving && turn.distance() > 24.5f) waited = true;
      if (on(straight, "W") && straight.speed() < TrafficDriver::kMoving && !c.straightHeld && i > 5) straightStopped = true;
    }
    EXPECT_EQ(waited, c.turnWaits);
    EXPECT_FALSE(straightStopped);
  }
}

// The bus stands in the car's way: across the road ahead of it, or beside
// its nose as the bus pulls out of a bay, the car waits rather than pushing
// into it, and after 6 s standing gives up (asks to be placed elsewhere); behind
// the bus going its way it queues for as long as the bus stands.
TEST_F(TrafficGiveWay, HeldByTheBusAcrossItsWayItGivesUpAfterSixSecondsAndBehindItQueues) {
  struct Case {
    const char* what;
    Vec3 centre;
    Vec3 forward;
    bool givesUp;
  };
  const Case cases[] = {
      {"across the road ahead", {-40.0f, 0.0f, 12.0f}, {1.0f, 0.0f, 0.0f}, true},
      {"beside its nose, pulling out", {-38.2f, 0.0f, 5.0f}, glm::normalize(Vec3(0.35f, 0.0f, 1.0f)), true},
      {"ahead, going its way", {-40.0f, 0.0f, 16.0f}, {0.0f, 0.0f, 1.0f}, false},
  };
  const char* road = R"({"lanes": [{"id": "N", "points": [[-40, 0, -20], [-40, 0, 200]]}]})";
  const LaneNetwork lanes = LaneNetwork::parse(road);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (TrafficDriver* d : drivers_) scene().destroyNow(d->gameObject());
    drivers_.clear();
    lanes_ = lanes;
    TrafficDriver& driver = car("Car", "N", 20.0f);  // at z = 0, facing north
    const int bus = 0;
    const RoadObstacle busBody{&bus, nullptr, c.centre, c.forward, 6.0f, 1.25f};
    float stoodFor = 0.0f, gaveUpAt = -1.0f;
    Vec3 startedAt = driver.gameObject().position();
    for (int i = 0; i < 400 && gaveUpAt < 0.0f; ++i) {  // 20 s
      if (!driver.step(lanes_, 0.0f, {driver.footprint(), busBody}, 0.05f)) gaveUpAt = stoodFor;
      if (driver.speed() < TrafficDriver::kMoving) stoodFor += 0.05f;
    }
    EXPECT_LT(glm::length(driver.gameObject().position() - startedAt), 6.0f) << "it pushed on into the bus";
    if (c.givesUp) {
      EXPECT_NEAR(gaveUpAt, TrafficDriver::kGiveUpAfter, 0.2f);
    } else {
      EXPECT_LT(gaveUpAt, 0.0f) << "gave up after " << gaveUpAt << " s";
      EXPECT_GT(stoodFor, 15.0f);
    }
  }
}

// Level 28's hundred-odd cars with bus 10 on its way: once the level's first
// second has switched the traffic's colliders on, the cars the traffic added
// are solid only within 150 m of the bus (looked at every 2 s, so a car near
// that edge may be either), and the farther ones come and go from the physics
// as the bus drives.
TEST_F(TrafficGiveWay, OnlyTheCarsNearTheBusAreSolid) {
  playLevel("Level28", 10);
  auto& traffic = component<TrafficCars>("Traffic");
  const GameObject& bus = at("Cars/#9");
  ASSERT_GE(traffic.drivers().size(), 60u);
  int near = 0, far = 0;
  for (const auto& driver : traffic.drivers()) {
    const Vec3 d = driver->gameObject().position() - bus.position();
    const float distance = std::sqrt(d.x * d.x + d.z * d.z);
    const auto* body = driver->gameObject().findChild("Body")->getComponent<BoxCollider>();
    if (distance < TrafficCars::kSolidWithin - 20.0f) {
      EXPECT_TRUE(body->enabled()) << driver->gameObject().name() << " " << distance << " m from the bus";
      ++near;
    } else if (distance > TrafficCars::kSolidWithin + 20.0f) {
      EXPECT_FALSE(body->enabled()) << driver->gameObject().name() << " " << distance << " m from the bus";
      ++far;
    }
  }
  EXPECT_GT(near, 3);
  EXPECT_GT(far, 20);
}

}  // namespace
}  // namespace busline
