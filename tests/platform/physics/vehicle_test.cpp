// Raycast vehicles: steering sign, reverse, speed limits, wheels, reset.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "test_bus.h"
#include "world_fixture.h"

namespace busline::physics::testing {
namespace {

// Drives a simulated bus over flat or sloping ground and checks what it does: steering, speed
// limits, braking, wheels, reset and tuning checks. The fixture builds the bus slightly above the
// road and steps the world until it has settled, so its tests begin at rest on the springs. A test
// then sets inputs through drive(), lets steps pass and reads pose, speed and wheel state back
// from the world. Tests that need an unstepped vehicle or other ground use WorldFixture directly
// and build their own bus.
class Vehicle : public WorldFixture {
 protected:
  void SetUp() override {
    ground();
    bus = makeTestBus(world, Pose{{0.0f, 0.3f, 0.0f}});
    settle();
  }
  void settle() { run(100); }
  void drive(const VehicleInputs& inputs, int steps) {
    // The inputs are set once and must hold for the whole run. Nothing here clears them
    // afterwards, so a later settle() still runs under the last pedals and steering given.
    world.setVehicleInputs(bus.vehicle, inputs);
    run(steps);
  }
  glm::vec3 heading() const { return world.pose(bus.body).rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 upAxis() const { return world.pose(bus.body).rotation * glm::vec3(0.0f, 1.0f, 0.0f); }

  TestBus bus;
};

TEST_F(Vehicle, RestsOnItsWheels) {
  const float y = world.pose(bus.body).position.y;
  // The shell's bottom is 0.5 m above the origin (2.0 - 1.5), so an origin no lower than -0.3
  // keeps it at least 0.2 m off the road: the wheels carry the bus, not its belly.
  EXPECT_GT(y, -0.3f);
  EXPECT_LT(y, 0.1f);
  ASSERT_EQ(world.wheelCount(bus.vehicle), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(world.wheelState(bus.vehicle, i).grounded);
}

// Uses WorldFixture because the Vehicle fixture has already stepped the world 100 times, which
// would have put the wheels on the road.
TEST_F(WorldFixture, ANewVehiclesWheelsHangAtTheirRestLengthUntilItsFirstStep) {
  ground();
  const VehicleDef def = testBusDef();
  const TestBus bus = makeTestBus(world, Pose{{0.0f, 0.3f, 0.0f}}, def);
  const Pose chassis = world.pose(bus.body);
  for (int i = 0; i < world.wheelCount(bus.vehicle); ++i) {
    const WheelState wheel = world.wheelState(bus.vehicle, i);
    EXPECT_FALSE(wheel.grounded) << "wheel " << i;
    EXPECT_FLOAT_EQ(wheel.suspensionLength, def.suspension.restLength) << "wheel " << i;
    // The suspension hangs along the chassis's own down axis, so the offset is taken in the body's
    // frame and rotated before the position is added. For wheel 0 that is (-1.05, 1.0 -
    // restLength, 3.8) from the origin.
    const glm::vec3 hangs = chassis.position + chassis.rotation * (def.wheels[static_cast<size_t>(i)].connection +
                                                                     glm::vec3(0.0f, -def.suspension.restLength, 0.0f));
    EXPECT_NEAR(glm::distance(wheel.pose.position, hangs), 0.0f, 1e-4f) << "wheel " << i;
  }
}

TEST_F(Vehicle, PositiveSteerTurnsRightTowardsPlusX) {
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 200);
  // The bus must be rolling before it steers: turned wheels do not swing the nose of a standing
  // vehicle, and the heading check would then fail for the wrong reason.
  ASSERT_GT(world.forwardSpeed(bus.vehicle), 3.0f);
  const float x = world.pose(bus.body).position.x;
  drive(VehicleInputs{1.0f, 0.5f, 0.0f, 0.0f}, 100);
  // A heading x of 0.3 is a turn of about 17 degrees from +z.
  EXPECT_GT(heading().x, 0.3f) << "the nose turned towards +x";
  EXPECT_GT(world.pose(bus.body).position.x, x + 1.0f);
  // Wheel indices follow the order in testBusDef: 0 and 1 are the steered front pair, 2 and 3 the
  // driven rear pair.
  EXPECT_GT(world.wheelState(bus.vehicle, 0).steer, 0.0f);
  EXPECT_FLOAT_EQ(world.wheelState(bus.vehicle, 2).steer, 0.0f) << "rear wheels do not steer";
}

TEST_F(Vehicle, NegativeSteerTurnsLeft) {
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 200);
  drive(VehicleInputs{-1.0f, 0.5f, 0.0f, 0.0f}, 100);
  EXPECT_LT(heading().x, -0.3f);
}

TEST_F(Vehicle, NegativeThrottleDrivesBackwardsUpToTheReverseLimit) {
  // The forward limit comes first, then the reverse limit, given as a positive number although
  // reverse speeds read as negative.
  world.setSpeedLimits(bus.vehicle, 20.0f, 3.0f);
  drive(VehicleInputs{0.0f, -1.0f, 0.0f, 0.0f}, 100);
  EXPECT_LT(world.forwardSpeed(bus.vehicle), -1.0f);
  EXPECT_LT(world.pose(bus.body).position.z, -1.0f);
  drive(VehicleInputs{0.0f, -1.0f, 0.0f, 0.0f}, 1000);
  EXPECT_NEAR(world.forwardSpeed(bus.vehicle), -3.0f, 0.3f);
  // The limit itself may be passed only by rounding, while the check above lets the speed stay up
  // to 0.3 short of it.
  EXPECT_GE(world.forwardSpeed(bus.vehicle), -3.01f);
}

TEST_F(Vehicle, ForwardSpeedKeepsUnderTheLimitTheGameSets) {
  world.setSpeedLimits(bus.vehicle, 8.0f, 3.0f);
  EXPECT_FLOAT_EQ(world.maxForwardSpeed(bus.vehicle), 8.0f);
  // Long enough at full throttle to reach the limit and then be held there, so both the approach
  // and the cap are tested.
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 1500);
  EXPECT_NEAR(world.forwardSpeed(bus.vehicle), 8.0f, 0.4f);
  EXPECT_LE(world.forwardSpeed(bus.vehicle), 8.01f);
}

TEST_F(Vehicle, BrakesToAStandstillAndStaysThere) {
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 300);
  drive(VehicleInputs{0.0f, 0.0f, 1.0f, 0.0f}, 300);
  EXPECT_NEAR(world.forwardSpeed(bus.vehicle), 0.0f, 0.05f);
  const glm::vec3 stopped = world.pose(bus.body).position;
  // Empty inputs release the brake, which would otherwise stay on. The bus has to stand still with
  // no pedal pressed, moving less than 2 cm in 250 steps.
  drive(VehicleInputs{}, 250);
  EXPECT_LT(glm::distance(world.pose(bus.body).position, stopped), 0.02f) << "creeps at rest";
}

TEST_F(Vehicle, WheelsSpinForwardsAndSitBelowTheirConnections) {
  // Spin adds up over time and settling may already have turned the wheel, so the test compares
  // against this first reading and not against zero.
  const float spin = world.wheelState(bus.vehicle, 2).spin;
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 100);
  const WheelState rear = world.wheelState(bus.vehicle, 2);
  EXPECT_GT(rear.spin, spin + 1.0f);
  EXPECT_GT(rear.suspensionLength, 0.1f);
  EXPECT_LE(rear.suspensionLength, 0.5f + 0.3f);
  const Pose body = world.pose(bus.body);
  // Undoing the body's rotation gives the wheel's place in the chassis frame, where it can be
  // compared with wheel 2's connection at (-1.05, 1.0, -3.5) lowered by the current suspension
  // length.
  const glm::vec3 local = glm::inverse(body.rotation) * (rear.pose.position - body.position);
  EXPECT_NEAR(local.x, -1.05f, 0.05f);
  EXPECT_NEAR(local.z, -3.5f, 0.05f);
  EXPECT_NEAR(local.y, 1.0f - rear.suspensionLength, 0.05f);
}

TEST_F(Vehicle, WheelsRollOverATriggerSlab) {
  const float resting = world.pose(bus.body).position.y;
  world.setPose(bus.body, Pose{{0.0f, 0.3f, 30.0f}});
  // A zone trigger lying on the road, as the stops have.
  staticTrigger(glm::vec3(0.0f, 0.0f, 30.0f), glm::vec3(5.0f, 0.4f, 10.0f));
  settle();
  // The slab's top is 0.4 m above the road and it reaches from z = 20 to 40, under all four
  // wheels. Had the wheel rays hit it, the bus would ride far more than 2 cm higher.
  EXPECT_NEAR(world.pose(bus.body).position.y, resting, 0.02f);
}

TEST_F(Vehicle, WheelsOffLeaveTheBodyOnItsBelly) {
  const float resting = world.pose(bus.body).position.y;
  world.setWheelsEnabled(bus.vehicle, false);
  settle();
  // The box's bottom (0.5 m above the origin) on the road.
  EXPECT_NEAR(world.pose(bus.body).position.y, -0.5f, 0.05f);
  // On its belly the origin is at -0.5, so the wheel connections are still 0.5 m above the road
  // and the suspension can lift the bus again.
  world.setWheelsEnabled(bus.vehicle, true);
  settle();
  EXPECT_NEAR(world.pose(bus.body).position.y, resting, 0.05f);
}

TEST_F(Vehicle, KinematicChassisIsLeftAlone) {
  world.setKinematic(bus.body, true);
  const glm::vec3 where = world.pose(bus.body).position;
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 50);
  // Exact equality is meant: a kinematic body must not be moved at all, even with full throttle
  // held.
  EXPECT_EQ(world.pose(bus.body).position, where);
  EXPECT_FLOAT_EQ(world.forwardSpeed(bus.vehicle), 0.0f);
  world.setKinematic(bus.body, false);
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 50);
  EXPECT_GT(world.forwardSpeed(bus.vehicle), 0.5f);
}

TEST_F(Vehicle, ResetPutsItUprightAtRestKeepingItsHeading) {
  const float resting = world.pose(bus.body).position.y;
  // On its side, heading 40 degrees right, then tumbling.
  const glm::quat yaw = glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  // In yaw * roll the roll applies first. It turns about z, the forward axis, so it leaves the
  // heading alone and the yaw then sets it to 40 degrees.
  const glm::quat roll = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  world.setPose(bus.body, Pose{{10.0f, 3.0f, 10.0f}, yaw * roll});
  world.setAngularVelocity(bus.body, glm::vec3(1.0f, 0.0f, 0.0f));
  run(50);
  // Read after the tumble and right before the reset, because the spin may have changed the
  // heading from the 40 degrees set above.
  const glm::vec3 before = heading();
  world.resetVehicle(bus.vehicle);
  // No step runs between the reset and these checks, so they see the state the reset itself
  // leaves, before gravity and springs act.
  EXPECT_NEAR(upAxis().y, 1.0f, 1e-4f);
  EXPECT_NEAR(std::atan2(heading().x, heading().z), std::atan2(before.x, before.z), 1e-3f);
  EXPECT_EQ(world.velocity(bus.body), glm::vec3(0.0f));
  EXPECT_EQ(world.angularVelocity(bus.body), glm::vec3(0.0f));
  // Wheels 0.3 m clear of the road.
  EXPECT_NEAR(world.pose(bus.body).position.y, 0.3f, 1e-3f);
  settle();
  EXPECT_NEAR(world.pose(bus.body).position.y, resting, 0.05f);
  EXPECT_NEAR(upAxis().y, 1.0f, 1e-3f);
}

TEST_F(Vehicle, ResetToAPlacePutsItThereUprightFacingItsHeading) {
  // Pitched 90 degrees about x the nose points straight down, so the bus has no level heading of
  // its own and the place has to supply it.
  world.setPose(bus.body, Pose{{3.0f, 2.0f, 3.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f))});
  drive(VehicleInputs{1.0f, 1.0f, 0.0f, 0.0f}, 30);
  // A place tilted a little and high above the road: only its heading counts.
  const glm::quat yaw = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat tilt = glm::angleAxis(glm::radians(10.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  world.resetVehicle(bus.vehicle, Pose{{20.0f, 4.0f, -6.0f}, yaw * tilt});
  EXPECT_NEAR(world.pose(bus.body).position.x, 20.0f, 1e-4f);
  EXPECT_NEAR(world.pose(bus.body).position.z, -6.0f, 1e-4f);
  EXPECT_NEAR(world.pose(bus.body).position.y, 0.3f, 1e-3f) << "on the road, not where the place hangs";
  // A yaw of -90 degrees takes +z to -x, and the 10 degree tilt about z does not change that.
  EXPECT_NEAR(heading().x, -1.0f, 1e-4f) << "facing -x";
  EXPECT_NEAR(upAxis().y, 1.0f, 1e-4f);
  drive(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f}, 100);
  EXPECT_LT(world.pose(bus.body).position.x, 19.0f) << "drives off towards -x";
}

TEST_F(WorldFixture, VehicleTuningIsChecked) {
  const BodyId body = box(glm::vec3(0.0f));
  EXPECT_THROW(world.createVehicle(body, VehicleDef{}), std::invalid_argument) << "no wheels";
  VehicleDef def = testBusDef();
  def.suspension.restLength = 0.0f;
  // A refused definition must leave the body without a vehicle, or the valid createVehicle below
  // would be turned down as a second one.
  EXPECT_THROW(world.createVehicle(body, def), std::invalid_argument);
  EXPECT_NE(validateVehicleDef(def).find("restLength"), std::string::npos);
  world.createVehicle(body, testBusDef());
  EXPECT_THROW(world.createVehicle(body, testBusDef()), std::invalid_argument) << "one vehicle per body";
}


TEST_F(WorldFixture, ParkedBusHoldsOnAFivePercentSlope) {
  // A road rising 5 % towards +z, the bus facing up it.
  const glm::quat tilt = glm::angleAxis(-std::atan(0.05f), glm::vec3(1.0f, 0.0f, 0.0f));
  // The slab's half height of 1 m and its centre at y = -1 put the tilted top through the world
  // origin, where the bus is placed with the same tilt.
  world.createCollider(colliderDef(BoxShape{{200.0f, 1.0f, 200.0f}}, {}, Pose{{0.0f, -1.0f, 0.0f}, tilt}));
  const TestBus bus = makeTestBus(world, Pose{{0.0f, 0.3f, 0.0f}, tilt});
  run(150);
  const glm::vec3 parked = world.pose(bus.body).position;
  // No inputs are ever given here, so the bus holds by itself. The first 150 steps let the springs
  // settle, so their movement is not counted as creep.
  run(500);
  EXPECT_LT(glm::distance(world.pose(bus.body).position, parked), 0.02f);
  EXPECT_NEAR(world.forwardSpeed(bus.vehicle), 0.0f, 0.01f);
}

}  // namespace
}  // namespace busline::physics::testing
