// The drive model: inputs and speed to per-wheel engine force, brakes,
// steering and grip.

#include "platform/physics/drive_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace busline::physics {
namespace {

// Front wheels steer, rear wheels drive and hold the handbrake.
VehicleDef twoAxles() {
  // The front pair comes first and the rear pair second, so in the tests index 0 stands for the
  // front and 2 and 3 for the rear. The forces are round numbers so that the expected values can
  // be worked out by hand.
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

// One moment of driving and the forces it should give. In the inputs, the second to fourth values
// act as throttle, brake and handbrake.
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
  // The steering goes in as an argument of its own, zero here. The situation holds the speed, the
  // limits forwards and backwards, and the 40 kN that the rolling resistance is taken from.
  driveCommands(def, c.inputs, 0.0f, DriveSituation{c.speed, 20.0f, 5.0f, 40000.0f}, out);
  EXPECT_FLOAT_EQ(out[0].engineForce, 0.0f) << "front wheels are not driven";
  EXPECT_NEAR(out[2].engineForce, c.rearForce, 1e-3f);
  EXPECT_NEAR(out[3].engineForce, c.rearForce, 1e-3f);
  EXPECT_NEAR(out[0].brakeForce, c.frontBrake, 1e-3f);
  EXPECT_NEAR(out[2].brakeForce, c.rearBrake, 1e-3f);
}

// Force fades in a straight line towards the limit: at 10 of 20 m/s, 1000 N becomes 500 N. In
// reverse it is also halved by its scale, so 2.5 of 5 m/s leaves 1000 * 0.5 * 0.5 = 250 N
// backwards. Rolling against the throttle costs nothing, so half throttle at -2 m/s gives the full
// 500 N. Either brake cuts the engine force to zero, and below the hold speed of 0.3 m/s idle
// inputs apply the whole brake force.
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

// The handbrake slip is a factor on the wheel's normal slip: 1.2 * 0.5 = 0.6 at the rear, while
// the front keeps 1.2 and can still steer.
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
  // The size of the speed counts, not its direction: 10 of 20 m/s is halfway from 0.6 to 0.2, also
  // in reverse.
  EXPECT_FLOAT_EQ(steerLimit(def, -10.0f), 0.4f);
  EXPECT_FLOAT_EQ(steerLimit(def, 40.0f), 0.2f);
  std::vector<WheelCommand> out(4);
  driveCommands(def, VehicleInputs{}, -1.0f, DriveSituation{10, 20, 5, 1}, out);
  // Full steering to the negative side times the limit at 10 m/s, 0.4, and nothing at a wheel that
  // does not steer.
  EXPECT_FLOAT_EQ(out[0].steerAngle, -0.4f);
  EXPECT_FLOAT_EQ(out[2].steerAngle, 0.0f);
}

// With the default ease time the value moves at the steering rate from the first step: 2 per
// second over 0.1 s is 0.2. Ten more such steps could reach 2.2, but the demand of 5 is clamped to
// 1 and the value stops there.
TEST(Drive, SteeringFollowsTheDemandAtItsRate) {
  VehicleDef def;
  def.steerRate = 2.0f;
  SteeringState steering;
  steering = nextSteering(def, steering, 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(steering.value, 0.2f);
  for (int i = 0; i < 10; ++i) steering = nextSteering(def, steering, 5.0f, 0.1f);
  EXPECT_FLOAT_EQ(steering.value, 1.0f) << "stops at the clamped demand";
  // A step of 0.5 s could move the value by 1, yet it lands on the demand 0.1 away and does not
  // swing past it.
  EXPECT_FLOAT_EQ(nextSteering(def, SteeringState{0.1f, 0.0f}, 0.0f, 0.5f).value, 0.0f);
}

// With an ease time the steering speeds up to its rate, slows down before the
// demand and stops on it: no jerk at either end, no overshoot.
TEST(Drive, EasedSteeringSpeedsUpAndSlowsDownWithoutOvershoot) {
  VehicleDef def;
  def.steerRate = 2.0f;
  // The acceleration is the rate over the ease time, 2 / 0.25.
  def.steerEaseTime = 0.25f;  // 8 per second squared
  const float dt = 0.02f;
  SteeringState s = nextSteering(def, SteeringState{}, 1.0f, dt);
  // The rate is raised before the value moves: 8 * 0.02 = 0.16 per second, and that over 0.02 s is
  // 0.0032.
  EXPECT_NEAR(s.value, 8.0f * dt * dt, 1e-6f) << "the first step starts slowly";
  float fastest = 0.0f;
  float last = s.value;
  int steps = 1;
  // The step count bounds the loop, so a steering that stalls short of the demand fails the checks
  // below instead of hanging the test.
  while (s.value < 1.0f && steps < 200) {
    s = nextSteering(def, s, 1.0f, dt);
    // Speed is taken from how far the value moved, so it does not depend on the rate the state
    // reports about itself.
    fastest = std::max(fastest, (s.value - last) / dt);
    EXPECT_LE(s.value, 1.0f) << "never past the demand";
    last = s.value;
    ++steps;
  }
  EXPECT_FLOAT_EQ(s.value, 1.0f);
  EXPECT_FLOAT_EQ(s.rate, 0.0f) << "at rest on the demand";
  EXPECT_NEAR(fastest, 2.0f, 0.05f) << "cruises at the steering rate";
  // From 0 to 1 at most 2/s with 0.25 s of speeding up and of slowing down: 0.75 s.
  EXPECT_NEAR(steps * dt, 0.75f, 0.1f);
  // Back to the centre the same way, mirrored.
  SteeringState back = nextSteering(def, s, 0.0f, dt);
  EXPECT_NEAR(back.value, 1.0f - 8.0f * dt * dt, 1e-6f);
  for (int i = 0; i < 100; ++i) back = nextSteering(def, back, 0.0f, dt);
  EXPECT_FLOAT_EQ(back.value, 0.0f);
}

TEST(Drive, EasedSteeringTurningBackMidwaySlowsBeforeReversing) {
  VehicleDef def;
  def.steerRate = 2.0f;
  def.steerEaseTime = 0.25f;
  SteeringState s;
  // After 0.4 s the steering has finished speeding up and has not begun to slow for the demand, so
  // it is near its full rate.
  for (int i = 0; i < 20; ++i) s = nextSteering(def, s, 1.0f, 0.02f);
  ASSERT_GT(s.rate, 1.0f);
  // One step can take 8 * 0.02 = 0.16 off the rate, far less than it has, so the value still rises
  // although the demand is now on the other side.
  const SteeringState next = nextSteering(def, s, -1.0f, 0.02f);
  EXPECT_GT(next.value, s.value) << "still moving right for a moment";
  EXPECT_LT(next.rate, s.rate);
}

struct ResponseCase {
  float response;
  float steering;
  float share;
};

// The share is the size of the demand raised to the response, with its sign put back: 0.5 squared
// is 0.25, and -0.5 gives -0.25. Full lock stays 1 under either exponent. Clamping has to come
// first, or a demand of 3 would turn into 9.
TEST(Drive, SteerResponseShapesSmallDemandsAndKeepsFullLock) {
  const ResponseCase cases[] = {
      {1.0f, 0.45f, 0.45f}, {1.0f, -1.0f, -1.0f},  // linear, as before
      {2.0f, 0.5f, 0.25f},  {2.0f, -0.5f, -0.25f}, {2.0f, 1.0f, 1.0f}, {2.0f, 0.0f, 0.0f},
      {2.0f, 3.0f, 1.0f},   // clamped first
  };
  for (const ResponseCase& c : cases) {
    VehicleDef def;
    def.steerResponse = c.response;
    EXPECT_FLOAT_EQ(steerShare(def, c.steering), c.share) << c.response << " " << c.steering;
  }
}

struct LimitCase {
  float speed;
  float limit;
};

// Full lock held up to a crawl, then narrowing along a curve.
TEST(Drive, SteeringKeepsFullLockAtACrawlThenNarrowsAlongItsCurve) {
  VehicleDef def;
  def.steerAngleAtRest = 0.6f;
  def.steerAngleAtSpeed = 0.1f;
  def.steerFullLockSpeed = 2.0f;
  def.steerFadeSpeed = 12.0f;
  def.steerFadeExponent = 2.0f;
  // At 7 m/s the fade from 2 to 12 is half done. The half that remains is squared to 0.25 and
  // scales the 0.5 between the two angles, so the limit is 0.1 + 0.125 = 0.225. At -2 m/s the bus
  // is still within the full-lock speed.
  const LimitCase cases[] = {{0.0f, 0.6f}, {-2.0f, 0.6f}, {7.0f, 0.1f + 0.5f * 0.25f}, {12.0f, 0.1f}, {30.0f, 0.1f}};
  for (const LimitCase& c : cases) EXPECT_NEAR(steerLimit(def, c.speed), c.limit, 1e-6f) << c.speed;
}

}  // namespace
}  // namespace busline::physics
