// Reset in a level: a stuck or overturned bus goes back on the road at the
// last checkpoint it passed (at its start before any), in the lane and
// facing along the route, and can drive on at once.

#include <cmath>

#include "city/gameplay_script.h"
#include "city_fixture.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

struct ResetCase {
  int bus;
  const char* checkpoint;  // the gate driven through first; nullptr: none
  Vec3 place;              // where the reset must put the bus (x, z)
  Vec3 facing;
};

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
  if (c.checkpoint) {
    const GameObject& gate = at(std::string("Objectives/") + c.checkpoint);
    put(gate.position() + Vec3(0.0f, 0.2f, 0.0f), gate.eulerAngles());
    runSeconds(0.5f);
  }
  // Nose first into the corner of a building by the first crossing, leaning on it.
  put({15.5f, 0.6f, 15.5f}, {0.0f, 45.0f, 25.0f});
  runSeconds(1.0f);
  bus().getComponent<VehicleInput>()->ResetCar();
  runFrames(2);
  EXPECT_NEAR(bus().position().x, c.place.x, 0.05f);
  EXPECT_NEAR(bus().position().z, c.place.z, 0.05f);
  EXPECT_GT(bus().up().y, 0.999f) << "upright";
  EXPECT_GT(glm::dot(bus().forward(), c.facing), 0.999f) << "facing along the route";

  // Free to drive on.
  bus().getComponent<VehicleInput>()->SetRaceInput(1.0f);
  runSeconds(3.0f);
  const Vec3 moved = bus().position() - c.place;
  EXPECT_GT(glm::dot(Vec3(moved.x, 0.0f, moved.z), c.facing), 2.0f);
  EXPECT_GT(bus().up().y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, BusReset,
    ::testing::Values(ResetCase{1, nullptr, {2.5f, 0.0f, -40.0f}, {0.0f, 0.0f, 1.0f}},
                      ResetCase{10, nullptr, {2.5f, 0.0f, -40.0f}, {0.0f, 0.0f, 1.0f}},
                      ResetCase{1, "Checkpoint1", {2.5f, 0.0f, -14.0f}, {0.0f, 0.0f, 1.0f}},
                      // After the turn east: in the eastbound lane, facing east.
                      ResetCase{10, "Checkpoint3", {20.0f, 0.0f, 59.5f}, {1.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<ResetCase>& p) {
      return "Bus" + std::to_string(p.param.bus) + (p.param.checkpoint ? p.param.checkpoint : "AtTheStart");
    });

}  // namespace
}  // namespace busline::test
