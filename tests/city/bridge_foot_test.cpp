/*
 * Drives the longest buses along recorded ways at the bridge foot and measures how close their
 * bodies come to the parapets. Each way is a list of points read from a JSON file and followed by
 * a RouteDriver, whose demands go to the bus's input frame by frame. Bus and parapets are reduced
 * to rectangles on the ground plane, and the smallest gap seen over the whole drive is what the
 * test judges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "city/driven_bus_input.h"
#include "city/route_driver.h"
#include "city_fixture.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"

namespace busline {
namespace {

// One way through the junction, its points in driving order; the test needs at least two, as the
// first pair gives the starting heading.
struct Turn {
  std::string name;
  std::vector<Vec3> points;
};

// A missing file or key makes the JSON library throw, which fails the test instead of giving an
// empty list.
std::vector<Turn> bridgeFootTurns() {
  std::ifstream file(std::string(BUSLINE_ASSET_DIR) + "/prefabs/city/bridge_foot_turns.json");
  const auto data = nlohmann::json::parse(file);
  std::vector<Turn> turns;
  for (const auto& t : data.at("turns")) {
    Turn turn{t.at("name").get<std::string>(), {}};
    for (const auto& p : t.at("points")) turn.points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    turns.push_back(std::move(turn));
  }
  return turns;
}

// A box on the ground: its centre, its half sizes and its axes.
struct GroundBox {
  // halfSize.x is measured along `across` and halfSize.y along `along`; both axes have unit
  // length.
  Vec2 centre, halfSize, along, across;
};

GroundBox groundBox(const GameObject& object, const BoxCollider& box) {
  const Vec3 size = box.size() * object.lossyScale();
  const Vec3 centre = object.transformPoint(box.center());
  Vec3 f = object.forward();
  Vec2 along = glm::normalize(Vec2(f.x, f.z));
  // Height is dropped and the forward axis flattened. `across` is `along` turned a quarter: facing
  // +z, (0, 1), it is (1, 0), which is +x.
  return {Vec2(centre.x, centre.z), Vec2(size.x / 2.0f, size.z / 2.0f), along, Vec2(along.y, -along.x)};
}

std::vector<Vec2> outline(const GroundBox& b) {
  std::vector<Vec2> points;
  for (float side : {-1.0f, 1.0f}) {
    // The bound is slightly over 1 so that rounding in the repeated additions does not lose the
    // last step. That gives 41 steps, 164 points per box, 0.3 m apart on a 12 m side.
    for (float t = -1.0f; t <= 1.0001f; t += 0.05f) {
      points.push_back(b.centre + b.along * (t * b.halfSize.y) + b.across * (side * b.halfSize.x));
      points.push_back(b.centre + b.along * (side * b.halfSize.y) + b.across * (t * b.halfSize.x));
    }
  }
  return points;
}

// Zero inside the box. With half sizes 1 across and 5 along, a point 4 across and 9 along is 3 and
// 4 m outside, so 5 m away.
float distanceTo(const GroundBox& b, Vec2 p) {
  const Vec2 d = p - b.centre;
  const float x = std::max(std::fabs(glm::dot(d, b.across)) - b.halfSize.x, 0.0f);
  const float z = std::max(std::fabs(glm::dot(d, b.along)) - b.halfSize.y, 0.0f);
  return std::sqrt(x * x + z * z);
}

// Measured both ways because the nearest point may be a corner of either box. The points along the
// edges also catch boxes that cross without a corner of one lying in the other.
float clearance(const GroundBox& a, const GroundBox& b) {
  float best = std::numeric_limits<float>::max();
  for (Vec2 p : outline(a)) best = std::min(best, distanceTo(b, p));
  for (Vec2 p : outline(b)) best = std::min(best, distanceTo(a, p));
  return best;
}

class BridgeFoot : public test::CityFixture {};

// Buses 9 and 10, the longest, driven by the autopilot through every way at
// the bridge's north foot: off the bridge straight on, right and left, and
// onto it from the other three arms. Each reaches the end of its way upright,
// its body never within 0.3 m of a parapet.
TEST_F(BridgeFoot, TheLongestBusesTakeEveryTurnAtTheNorthFootClearOfTheParapets) {
  const std::vector<Turn> turns = bridgeFootTurns();
  ASSERT_EQ(turns.size(), 6u);
  for (int bus : {9, 10}) {
    playLevel("Level9", bus);
    at("Traffic").setActive(false);  // the way to itself
    std::vector<GroundBox> parapets;
    for (BoxCollider* box : scene().findObjectsOfType<BoxCollider>())
      if (box->gameObject().name().find("Parapet") != std::string::npos) parapets.push_back(groundBox(box->gameObject(), *box));
    // Without this count, parapets that were renamed would leave `nearest` at its huge starting
    // value and the clearance check would pass unmeasured.
    ASSERT_EQ(parapets.size(), 6u);
    for (const Turn& turn : turns) {
      SCOPED_TRACE("bus " + std::to_string(bus) + ", " + turn.name);

      VehicleInput* input = drivenVehicleInput(scene());
      ASSERT_NE(input, nullptr);
      GameObject& body = input->gameObject();
      const Vec3 start = turn.points.front(), towards = turn.points[1] - start;
      body.setPosition(start + Vec3(0.0f, 0.3f, 0.0f));
      // Yaw is counted from +z towards +x, hence atan2(x, z): a first leg along +x gives 90
      // degrees.
      body.setRotation(quatFromEuler({0.0f, glm::degrees(std::atan2(towards.x, towards.z)), 0.0f}));
      // The level is loaded once per bus, so speed left from the previous way must be cleared.
      body.getComponent<RigidBody>()->setVelocity(Vec3(0.0f));
      const auto* shell = body.getComponent<BoxCollider>();
      ASSERT_NE(shell, nullptr);
      auto* vehicle = body.getComponent<VehicleController>();

      RouteDriver driver(turn.points);
      float nearest = std::numeric_limits<float>::max();
      bool arrived = false;
      // At most 2700 frames of 1/30 s, which is 90 s of driving.
      for (int frame = 0; frame < 90 * 30 && !arrived; ++frame) {
        const DriveDemand demand = driver.demand(body.position(), body.forward(), vehicle->forwardSpeed());
        // The loop condition is read only at the next pass, so the frame of arrival is still run
        // and measured.
        arrived = driver.remaining() < 2.0f;
        input->SetSteerInput(demand.steer);
        input->SetRaceInput(demand.race);
        engine_.runFrame(1.0f / 30.0f);
        // Taken after every frame, since the body can swing closest in mid-turn and be well clear
        // again at the end.
        for (const GroundBox& parapet : parapets) nearest = std::min(nearest, clearance(groundBox(body, *shell), parapet));
      }
      EXPECT_TRUE(arrived) << "stuck at (" << body.position().x << ", " << body.position().z << ")";
      EXPECT_GT(body.up().y, 0.9f) << "tipped";
      EXPECT_GT(nearest, 0.3f);
      std::printf("bus %d, %s: %.2f m from the nearest parapet\n", bus, turn.name.c_str(), nearest);
    }
  }
}

}  // namespace
}  // namespace busline
