// Reset in a level: a stuck or overturned bus goes back on the road at the
// last checkpoint it passed (at its start before any), in the lane and
// facing along the route, and can drive on at once.

#include <algorithm>
#include <cmath>
#include <vector>

#include "city/gameplay_script.h"
#include "city/route_waypoints.h"
#include "city_fixture.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

struct ResetCase {
  int bus;
  const char* checkpoint;  // the gate driven through first; nullptr: none
};

float distanceToRoute(const std::vector<Vec3>& route, Vec3 p) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const Vec2 a(route[i].x, route[i].z), ab = Vec2(route[i + 1].x, route[i + 1].z) - a, q(p.x, p.z);
    const float t = std::clamp(glm::dot(q - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, glm::length(a + ab * t - q));
  }
  return best;
}

class BusReset : public CityFixture, public ::testing::WithParamInterface<ResetCase> {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    playLevel("Level1", GetParam().bus);
  }
  GameObject& bus() { return at("Cars/#" + std::to_string(GetParam().bus - 1)); }
  // Moves the bus's body there at the next physics step.
  void put(Vec3 position, Vec3 eulerDegrees) {
    bus().setPosition(position);
    bus().setEulerAngles(eulerDegrees);
    runFrames(3);
  }
};

TEST_P(BusReset, PutsTheBusBackOnTheRouteAtTheLastCheckpointPassed) {
  const ResetCase& c = GetParam();
  // Where the reset must put the bus: where it stood at the start, or the gate's reset point.
  Vec3 place = bus().position();
  Vec3 facing = bus().forward();
  if (c.checkpoint) {
    const GameObject& gate = at(std::string("Objectives/") + c.checkpoint);
    const GameObject& point = at(std::string("Objectives/") + c.checkpoint + "/ResetPoint");
    place = point.position();
    facing = point.forward();
    put(gate.position() + Vec3(0.0f, 0.2f, 0.0f), gate.eulerAngles());
    runSeconds(0.5f);
  }
  facing = glm::normalize(Vec3(facing.x, 0.0f, facing.z));
  const std::vector<Vec3> route = scene().findObjectOfType<RouteWaypoints>(true)->positions();
  EXPECT_LT(distanceToRoute(route, place), 0.5f) << "the reset place lies on the route";
  // Nose first into the corner of the block beside the first junction the route turns at, leaning on it.
  put({87.5f, 0.6f, 56.5f}, {0.0f, 45.0f, 25.0f});
  runSeconds(1.0f);
  bus().getComponent<VehicleInput>()->ResetCar();
  runFrames(2);
  EXPECT_NEAR(bus().position().x, place.x, 0.05f);
  EXPECT_NEAR(bus().position().z, place.z, 0.05f);
  EXPECT_GT(bus().up().y, 0.999f) << "upright";
  EXPECT_GT(glm::dot(bus().forward(), facing), 0.999f) << "facing along the route";

  // Free to drive on.
  bus().getComponent<VehicleInput>()->SetRaceInput(1.0f);
  runSeconds(3.0f);
  const Vec3 moved = bus().position() - place;
  EXPECT_GT(glm::dot(Vec3(moved.x, 0.0f, moved.z), facing), 2.0f);
  EXPECT_GT(bus().up().y, 0.99f);
}

// Level1 sets off east, turns north at its first junction (Checkpoint2 is after the turn).
INSTANTIATE_TEST_SUITE_P(
    Level1, BusReset,
    ::testing::Values(ResetCase{1, nullptr}, ResetCase{10, nullptr}, ResetCase{1, "Checkpoint1"},
                      ResetCase{10, "Checkpoint2"}),
    [](const ::testing::TestParamInfo<ResetCase>& p) {
      return "Bus" + std::to_string(p.param.bus) + (p.param.checkpoint ? p.param.checkpoint : "AtTheStart");
    });

}  // namespace
}  // namespace busline::test
