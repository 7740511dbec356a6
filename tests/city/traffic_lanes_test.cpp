#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "city/lane_network.h"
#include "city/shared_lane_network.h"
#include "city/traffic_lanes.h"
#include "city_fixture.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace busline {
namespace {

// Two lanes round a corner and a signal that holds the first.
const char* kCorner = R"({
  "lanes": [
    {"id": "A", "points": [[0, 0, 0], [0, 0, 10], [0, 0, 20]], "next": ["B"], "speed": 9, "signal": "J.ns"},
    {"id": "B", "points": [[0.3, 0, 20], [10.3, 0, 20]]}
  ],
  "signals": [
    {"id": "J", "phases": [{"green": ["J.ns"], "seconds": 10}, {"green": ["J.ew"], "seconds": 6}], "amber": 2,
     "heads": [{"path": "Signals/J/N", "group": "J.ns"}]}
  ]
})";

TEST(LaneNetwork, ReadsLanesTheirJoinsAndSpeeds) {
  const LaneNetwork network = LaneNetwork::parse(kCorner);
  ASSERT_EQ(network.lanes().size(), 2u);
  const Lane& a = network.lanes()[0];
  // A join is kept as an index into lanes(), so "B" reads as 1 even though A names it before B is
  // listed.
  EXPECT_EQ(a.next, std::vector<int>{1});
  EXPECT_FLOAT_EQ(a.speed, 9.0f);
  // A's two 10 m pieces make 20 m, and B's 10 m brings the total below to 30. The 0.3 m gap
  // between the end of A and the start of B counts in neither.
  EXPECT_FLOAT_EQ(a.length(), 20.0f);
  EXPECT_FLOAT_EQ(network.lanes()[1].speed, kDefaultLaneSpeed);  // the default
  EXPECT_TRUE(network.lanes()[1].next.empty());                  // a dead end
  EXPECT_EQ(network.laneIndex("B"), 1);
  EXPECT_EQ(network.laneIndex("C"), -1);
  EXPECT_FLOAT_EQ(network.totalLength(), 30.0f);
}

TEST(LaneNetwork, PointsAndDirectionsAlongALane) {
  const LaneNetwork network = LaneNetwork::parse(kCorner);
  // 15 m along A is past its middle point at 10 m, so the place is found halfway down the second
  // piece.
  EXPECT_EQ(network.pointAt(0, 15.0f), Vec3(0, 0, 15));
  EXPECT_EQ(network.pointAt(0, -3.0f), Vec3(0, 0, 0));   // clamped to the lane
  EXPECT_EQ(network.pointAt(0, 99.0f), Vec3(0, 0, 20));
  EXPECT_EQ(network.directionAt(1, 4.0f), Vec3(1, 0, 0));
  // B runs along z = 20 from x = 0.3, so x = 5 is 5 - 0.3 = 4.7 m along it and z = 21 is 1 m to
  // its side. A loses because its closest point, (0, 0, 20), is about 5.1 m away.
  const LanePlace place = network.nearest({5.0f, 3.0f, 21.0f});
  EXPECT_EQ(place.lane, 1);
  EXPECT_NEAR(place.distance, 4.7f, 1e-4f);
  EXPECT_NEAR(place.offset, 1.0f, 1e-4f);  // on the ground: the height does not count
}

TEST(LaneNetwork, SignalsCycleGreenAmberRed) {
  const LaneNetwork network = LaneNetwork::parse(kCorner);
  struct Case {
    float seconds;
    SignalAspect ns, ew;
  };
  // One round lasts 10 + 2 + 6 + 2 = 20 s, as amber follows the green of each phase. A group stays
  // red through the other group's amber too. The times sit on both sides of the changes, and a
  // change belongs to the new aspect: 10.0 is amber already. The last row is in the third round:
  // 52.5 - 40 = 12.5 s, which is east-west green.
  const Case cases[] = {
      {0.0f, SignalAspect::Green, SignalAspect::Red},   {9.9f, SignalAspect::Green, SignalAspect::Red},
      {10.0f, SignalAspect::Amber, SignalAspect::Red},  {11.9f, SignalAspect::Amber, SignalAspect::Red},
      {12.0f, SignalAspect::Red, SignalAspect::Green},  {17.9f, SignalAspect::Red, SignalAspect::Green},
      {18.0f, SignalAspect::Red, SignalAspect::Amber},  {20.0f, SignalAspect::Green, SignalAspect::Red},  // again
      {52.5f, SignalAspect::Red, SignalAspect::Green},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(network.aspect("J.ns", c.seconds), c.ns) << c.seconds << " s";
    EXPECT_EQ(network.aspect("J.ew", c.seconds), c.ew) << c.seconds << " s";
  }
  EXPECT_EQ(network.aspect("", 11.0f), SignalAspect::Green);  // a lane with no signal
}

TEST(LaneNetwork, RefusesABadNetworkNamingTheLaneAndTheFault) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{", "is not valid JSON"},
      {R"({"lanes": []})", "\"lanes\" must list at least one lane"},
      {R"({"lanes": [{"points": [[0,0,0],[0,0,1]]}]})", "lane 0: has no \"id\""},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0]]}]})", "lane \"A\": \"points\" must list at least two points"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,1]]}]})", "lane \"A\": point 1 must be [x, y, z]"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,0]]}]})", "lane \"A\": point 1 repeats the point before it"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]], "next": ["Z"]}]})", "lane \"A\": next \"Z\" is no lane"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]], "speed": 0}]})", "lane \"A\": \"speed\" must be above 0"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]]}, {"id": "A", "points": [[0,0,0],[0,0,1]]}]})",
       "lane \"A\": the id is used twice"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]], "next": ["B"]}, {"id": "B", "points": [[0,0,2],[0,0,3]]}]})",
       "lane \"A\": next \"B\" begins 1.00 m from its last point (at most 0.5 m)"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]], "junction": 1}]})",
       "lane \"A\": \"junction\" must be true or false"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]], "signal": "X.ns"}]})",
       "lane \"A\": signal group \"X.ns\" is in no signal's phases"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]]}], "signals": [{"id": "J", "phases": [], "amber": 1}]})",
       "signal \"J\": \"phases\" must list at least one phase"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]]}],
           "signals": [{"id": "J", "phases": [{"green": ["g"], "seconds": -1}], "amber": 1}]})",
       "signal \"J\": phase 0: \"seconds\" must be above 0"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]]}],
           "signals": [{"id": "J", "phases": [{"green": ["g"], "seconds": 5}], "amber": 1,
                        "heads": [{"path": "S/J/N", "group": "h"}]}]})",
       "signal \"J\": head \"S/J/N\" shows group \"h\", which none of its phases lists"},
      {R"({"lanes": [{"id": "A", "points": [[0,0,0],[0,0,1]]}],
           "signals": [{"id": "J", "phases": [{"green": ["g"], "seconds": 5}], "amber": 1},
                       {"id": "K", "phases": [{"green": ["g"], "seconds": 5}], "amber": 1}]})",
       "signal \"K\": group \"g\" belongs to signal \"J\" already"},
  };
  for (const Case& c : cases) {
    try {
      LaneNetwork::parse(c.json);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const LaneNetworkError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The network kept per process is keyed by its whole text: the same text
// gives the one parsed network, a text that differs in one number its own,
// and a bad text is refused every time it is given.
TEST(SharedLaneNetwork, IsKeyedByTheWholeText) {
  const auto first = sharedLaneNetwork(kCorner);
  EXPECT_EQ(sharedLaneNetwork(std::string(kCorner)), first) << "the same text, parsed once";
  std::string slower = kCorner;
  const std::string speed = "\"speed\": 9";
  slower.replace(slower.find(speed), speed.size(), "\"speed\": 4");
  const auto other = sharedLaneNetwork(slower);
  ASSERT_NE(other, first);
  EXPECT_FLOAT_EQ(first->lanes()[0].speed, 9.0f);
  EXPECT_FLOAT_EQ(other->lanes()[0].speed, 4.0f);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(sharedLaneNetwork(R"({"lanes": []})"), LaneNetworkError) << "attempt " << attempt;
  }
}

// Adds nothing to the fixture; the name sets the tests that load a level apart from the
// LaneNetwork ones.
class CityLanes : public test::CityFixture {};

// A walk along a lane that keeps its place between points (as a car looking
// ahead does) finds every point exactly where the search from the lane's start
// does: on every lane of a city, off both ends, on short and long steps, and
// starting again from a place behind.
TEST_F(CityLanes, AWalkAlongALaneFindsThePointsTheSearchFinds) {
  load("Level1");
  const LaneNetwork& network = component<TrafficLanes>("TrafficLanes").lanes();
  ASSERT_FALSE(network.lanes().empty());
  for (int lane = 0; lane < static_cast<int>(network.lanes().size()); ++lane) {
    const float length = network.lanes()[static_cast<size_t>(lane)].length();
    for (float step : {0.37f, 1.0f, 7.5f}) {
      size_t segment = 0;
      for (float d = -1.0f; d <= length + 1.0f; d += step) {
        ASSERT_EQ(network.pointAt(lane, d, segment), network.pointAt(lane, d)) << "lane " << lane << " at " << d;
      }
      const float behind = length / 3.0f;  // the kept place is past it
      EXPECT_EQ(network.pointAt(lane, behind, segment), network.pointAt(lane, behind)) << "lane " << lane;
    }
  }
}

// A lane's end shows the aspect its group shows when looked up by name: on
// every lane of a city, signalled or not, through two whole cycles and at the
// edges of each phase.
TEST_F(CityLanes, ALanesEndShowsTheAspectOfItsGroup) {
  load("Level1");
  const LaneNetwork& network = component<TrafficLanes>("TrafficLanes").lanes();
  int signalled = 0;
  for (const Lane& lane : network.lanes()) {
    if (!lane.signal.empty()) ++signalled;
    for (float t = -1.0f; t < 80.0f; t += 0.25f) {
      ASSERT_EQ(network.aspectAtEnd(lane, t), network.aspect(lane.signal, t)) << "lane " << lane.id << " at " << t;
    }
  }
  EXPECT_GT(signalled, 0);
}

// Every lane of the city runs on the road: a ray from above each point meets
// the road surface first (the ground, or the bridge's deck and ramps where the
// lane climbs them), not a building, a tree, a post or a parked car (vehicles,
// which move, aside). The ray starts 4.5 m above the lane, above any car and
// below what spans the road overhead (the checkpoint gates' banners).
TEST_F(CityLanes, EveryLaneOfBothCitiesRunsOnTheRoad) {
  for (const char* level : {"Level1", "Level2"}) {
    load(level);
    auto& lanes = component<TrafficLanes>("TrafficLanes");
    ASSERT_TRUE(lanes.valid()) << lanes.problem();
    EXPECT_GT(lanes.carCount(), 5);
    auto* physics = PhysicsSystem::of(engine_);
    ASSERT_NE(physics, nullptr);
    for (const Lane& lane : lanes.lanes().lanes()) {
      for (float d = 0.0f; d <= lane.length(); d += 1.0f) {
        for (float side : {-0.9f, 0.9f}) {  // both sides of a car's body
          const Vec3 at = lanes.lanes().pointAt(lanes.lanes().laneIndex(lane.id), d) +
                          side * glm::cross(kUp, lanes.lanes().directionAt(lanes.lanes().laneIndex(lane.id), d));
          const auto hit = physics->raycast(at + Vec3(0, 4.5f, 0), at - Vec3(0, 1, 0));
          ASSERT_TRUE(hit) << level << " lane " << lane.id << " at " << d << " m: no ground";
          if (hit->rigidBody) continue;  // the bus waiting at the start, which moves off
          EXPECT_LT(hit->point.y, at.y + 0.3f) << level << " lane " << lane.id << " at " << d << " m meets "
                                        << hit->collider->gameObject().path();
        }
      }
    }
  }
}

TEST_F(CityLanes, SignalHeadsShowTheLightOfTheirGroup) {
  load("Level1");
  auto& lanes = component<TrafficLanes>("TrafficLanes");
  ASSERT_TRUE(lanes.valid()) << lanes.problem();
  auto lit = [&](const char* head) {
    std::string lamps;
    for (const char* lamp : {"Red", "Amber", "Green"}) {
      if (shown(std::string("CityRoot/Signals/") + head + "/" + lamp)) lamps += lamp;
    }
    return lamps;
  };
  // On the avenue J3_1 starts with north-south green, its neighbour J3_2 with
  // east-west; each is green for 14 s, then amber for 2.5 s.
  EXPECT_EQ(lit("J3_1/N"), "Green");
  EXPECT_EQ(lit("J3_1/S"), "Green");
  EXPECT_EQ(lit("J3_1/E"), "Red");
  EXPECT_EQ(lit("J3_2/N"), "Red");
  runSeconds(15.0f, kCoarseFrame);
  EXPECT_EQ(lit("J3_1/N"), "Amber");
  EXPECT_EQ(lit("J3_1/E"), "Red");
  runSeconds(2.5f, kCoarseFrame);
  EXPECT_EQ(lit("J3_1/N"), "Red");
  EXPECT_EQ(lit("J3_1/W"), "Green");
  EXPECT_EQ(lit("J3_2/N"), "Green");
  EXPECT_EQ(lanes.aspect("J3_1.ew"), SignalAspect::Green);
}

TEST_F(CityLanes, ABadNetworkIsLoggedWithTheSceneObjectAndFaultAndDrivesNoCars) {
  load("Level1");
  GameObject* object = scene().createObject("BrokenLanes");
  // The object stays inactive while the component is added and given its text, so the network is
  // in place by the time activation starts it.
  object->setActive(false);
  auto* lanes = object->addComponent<TrafficLanes>();
  lanes->network.text = R"({"lanes": [{"id": "N0_1", "points": [[0,0,0],[0,0,9]], "next": ["J9"]}]})";
  object->setActive(true);
  EXPECT_FALSE(lanes->valid());
  // Checked through the pointer to the new component, because the level has a TrafficLanes of its
  // own.
  EXPECT_EQ(lanes->carCount(), 0);
  // The parser's own message comes last, after the scene object and the field, so a level's author
  // can find the text to correct.
  EXPECT_TRUE(logContains("object BrokenLanes: TrafficLanes.network lane \"N0_1\": next \"J9\" is no lane"));
}

}  // namespace
}  // namespace busline
