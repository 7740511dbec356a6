// The drive model: inputs and speed to per-wheel engine force, brakes,
// steering and grip.

#include "platform/physics/drive_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace busline::physics {
namespace {

// Front wheels steer, rear wheels drive and hold the handbrake.
VehicleDef twoAxles() {
  VehicleDef def;
  def.wheels = {WheelDef{{-1, 0, 3}, 0.5f, true, false, false}, WheelDef{{1, 0, 3}, 0.5f, true, false, false},
                WheelDef{{-1, 0, -3}, 0.5f, false, true, true}, WheelDef{{1, 0, -3}, 0.5f, false, true, true}};
  def.engineForce = 1000.0f;
  def.reverseForceScale = 0.5f;
  def.brakeForce = 2000.0f;
  def.handbrakeForce = 5000.0f;
  def.rollingResistance = 0.01f;
  def.holdSpeed = 0.3f;
  return def;
}

struct DriveCase {
  const char* name;
  VehicleInputs inputs;
  float speed;      // m/s, limits 20 forwards and 5 backwards
  float rearForce;  // N on each driven wheel
  float frontBrake; // N on each front wheel
  float rearBrake;  // N on each rear wheel
};

class Drive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(Drive, WheelCommands) {
  const DriveCase& c = GetParam();
  const VehicleDef def = twoAxles();
  std::vector<WheelCommand> out(4);
  driveCommands(def, c.inputs, 0.0f, DriveSituation{c.speed, 20.0f, 5.0f, 40000.0f}, out);
  EXPECT_FLOAT_EQ(out[0].engineForce, 0.0f) << "front wheels are not driven";
  EXPECT_NEAR(out[2].engineForce, c.rearForce, 1e-3f);
  EXPECT_NEAR(out[3].engineForce, c.rearForce, 1e-3f);
  EXPECT_NEAR(out[0].brakeForce, c.frontBrake, 1e-3f);
  EXPECT_NEAR(out[2].brakeForce, c.rearBrake, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drive,
    ::testing::Values(
        DriveCase{"FullThrottleAtRest", {0, 1, 0, 0}, 0.0f, 1000.0f, 0.0f, 0.0f},
        DriveCase{"HalfwayToTheLimitHalfTheForce", {0, 1, 0, 0}, 10.0f, 500.0f, 0.0f, 0.0f},
        DriveCase{"NothingAtTheLimit", {0, 1, 0, 0}, 20.0f, 0.0f, 0.0f, 0.0f},
        DriveCase{"ForwardsWhileRollingBack", {0, 0.5f, 0, 0}, -2.0f, 500.0f, 0.0f, 0.0f},
        DriveCase{"ReverseScaledAndLimited", {0, -1, 0, 0}, -2.5f, -250.0f, 0.0f, 0.0f},
        DriveCase{"ReverseAtTheReverseLimit", {0, -1, 0, 0}, -5.0f, 0.0f, 0.0f, 0.0f},
        DriveCase{"BrakeWinsOverThrottle", {0, 1, 0.5f, 0}, 10.0f, 0.0f, 1000.0f, 1000.0f},
        // Coasting: 1 % of 40 kN over four wheels.
        DriveCase{"CoastingRollingResistance", {0, 0, 0, 0}, 10.0f, 0.0f, 100.0f, 100.0f},
        DriveCase{"HeldAtRest", {0, 0, 0, 0}, 0.1f, 0.0f, 2000.0f, 2000.0f},
        DriveCase{"HandbrakeHoldsTheRearOnly", {0, 1, 0, 1}, 10.0f, 0.0f, 0.0f, 5000.0f},
        DriveCase{"InputsAreClamped", {0, 3, 0, 0}, 0.0f, 1000.0f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<DriveCase>& p) { return std::string(p.param.name); });

TEST(Drive, HandbrakeTakesGripFromTheRear) {
  VehicleDef def = twoAxles();
  def.frictionSlip = 1.2f;
  def.handbrakeSlip = 0.5f;
  std::vector<WheelCommand> out(4);
  driveCommands(def, VehicleInputs{0, 0, 0, 1}, 0.0f, DriveSituation{5, 20, 5, 1}, out);
  EXPECT_FLOAT_EQ(out[0].frictionSlip, 1.2f);
  EXPECT_FLOAT_EQ(out[2].frictionSlip, 0.6f);
}

TEST(Drive, SteeringNarrowsWithSpeedAndTurnsOnlySteeredWheels) {
  VehicleDef def = twoAxles();
  def.steerAngleAtRest = 0.6f;
  def.steerAngleAtSpeed = 0.2f;
  def.steerFadeSpeed = 20.0f;
  EXPECT_FLOAT_EQ(steerLimit(def, 0.0f), 0.6f);
  EXPECT_FLOAT_EQ(steerLimit(def, -10.0f), 0.4f);
  EXPECT_FLOAT_EQ(steerLimit(def, 40.0f), 0.2f);
  std::vector<WheelCommand> out(4);
  driveCommands(def, VehicleInputs{}, -1.0f, DriveSituation{10, 20, 5, 1}, out);
  EXPECT_FLOAT_EQ(out[0].steerAngle, -0.4f);
  EXPECT_FLOAT_EQ(out[2].steerAngle, 0.0f);
}

TEST(Drive, SteeringFollowsTheDemandAtItsRate) {
  VehicleDef def;
  def.steerRate = 2.0f;
  float steering = 0.0f;
  steering = nextSteering(def, steering, 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(steering, 0.2f);
  for (int i = 0; i < 10; ++i) steering = nextSteering(def, steering, 5.0f, 0.1f);
  EXPECT_FLOAT_EQ(steering, 1.0f) << "stops at the clamped demand";
  EXPECT_FLOAT_EQ(nextSteering(def, 0.1f, 0.0f, 0.5f), 0.0f);
}

}  // namespace
}  // namespace busline::physics
