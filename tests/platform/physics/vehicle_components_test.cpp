// The vehicle package as components: manager, controller, input, pause and
// follow camera on a headless engine.

#include <string>

#include "platform/log.h"
#include "physics_scene.h"

namespace busline::test {
namespace {

// Puts buses into a scene, gives them demands through VehicleInput, steps, and reads the outcome
// from VehicleController, the body, the camera or the store. A demand stays set until it is
// changed, and a step turns it into the controller's steer, throttle, brake and handbrake.
// ManagerChoice covers how a stored number picks one bus out of three; the DrivenBus tests each
// start with a single bus already settled on the road. The stunt finish flag is static and
// outlives a test, so the test that raises it also clears it.
VehicleController* controllerOf(GameObject* o) { return o->getComponent<VehicleController>(); }
VehicleInput* inputOf(GameObject* o) { return o->getComponent<VehicleInput>(); }

struct ChoiceCase {
  const char* name;
  int selectedBus;  // 0: not in the store
  int chosen;       // index among the three buses
  bool logged;      // out of range, clamped
};

class ManagerChoice : public PhysicsScene, public ::testing::WithParamInterface<ChoiceCase> {};

// The stored number counts from one and the list from zero: 2 picks index 1, -4 becomes -5 and is
// clamped to 0, 9 becomes 8 and is clamped to 2. Only the clamped cases may log.
TEST_P(ManagerChoice, DrivesChildSelectedBusMinusOne) {
  const ChoiceCase& c = GetParam();
  setupLog(LogOptions{spdlog::level::off, std::nullopt});
  // Drops lines captured earlier, which could otherwise satisfy the log check at the end.
  clearLogCapture();
  // Zero leaves the key unset, so that case tests the manager's default.
  if (c.selectedBus != 0) store().setInt("SelectedBus", c.selectedBus);
  road();
  GameObject* cars = object("Cars", Vec3(0.0f), "Cars");
  std::vector<GameObject*> buses;
  for (int i = 0; i < 3; ++i) {
    buses.push_back(bus("Bus" + std::to_string(i + 1), Vec3(10.0f * static_cast<float>(i), 0.2f, 0.0f), cars));
    // Choosing the second or third bus therefore also requires the manager to activate it.
    buses.back()->setActive(i == 0);  // the scene shows only the first
  }
  GameObject* camera = object("Camera", Vec3(0.0f, 5.0f, -10.0f));
  auto* follow = camera->addComponent<FollowCamera>();
  // The manager is handed neither the buses nor the camera, so it has to find both in the scene,
  // which is why it is added last.
  auto* manager = object("Manager", Vec3(0.0f))->addComponent<VehicleManager>();
  steps(2);
  // Must stop the test on failure, since the checks below rely on all three vehicles being found.
  ASSERT_EQ(manager->vehicles.size(), 3u);
  EXPECT_EQ(manager->defaultVehicle, c.chosen);
  EXPECT_EQ(manager->currentVehicle(), controllerOf(buses[static_cast<size_t>(c.chosen)]));
  for (int i = 0; i < 3; ++i) {
    const bool chosen = i == c.chosen;
    EXPECT_EQ(controllerOf(buses[static_cast<size_t>(i)])->enabled(), chosen) << "bus " << i + 1;
    EXPECT_EQ(inputOf(buses[static_cast<size_t>(i)])->enabled(), chosen) << "bus " << i + 1;
  }
  EXPECT_TRUE(buses[static_cast<size_t>(c.chosen)]->activeInHierarchy());
  EXPECT_EQ(follow->target.get(), buses[static_cast<size_t>(c.chosen)]);
  EXPECT_EQ(logContains("is not among the 3 vehicles"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(Choices, ManagerChoice,
                         ::testing::Values(ChoiceCase{"UnsetIsTheFirst", 0, 0, false},
                                           ChoiceCase{"SecondBus", 2, 1, false},
                                           ChoiceCase{"LastBus", 3, 2, false},
                                           ChoiceCase{"BelowTheListIsClamped", -4, 0, true},
                                           ChoiceCase{"AboveTheListIsClamped", 9, 2, true}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.name); });

class DrivenBus : public PhysicsScene {
 protected:
  void SetUp() override {
    road();
    driven = bus("Bus", Vec3(0.0f, 0.2f, 0.0f));
    // One second to drop onto the wheels, so the tests don't measure the landing.
    steps(50);
  }
  // 99 marks a missing key. It would pass a "greater than 3" check, but not the comparison with
  // forwardSpeed() that follows it.
  float busSpeed() { return store().getFloat("BusSpeed", 99.0f); }

  GameObject* driven = nullptr;
};

TEST_F(DrivenBus, BusSpeedFollowsForwardsAndBackwards) {
  inputOf(driven)->SetRaceInput(1.0f);
  steps(150);
  EXPECT_GT(busSpeed(), 3.0f);
  EXPECT_FLOAT_EQ(busSpeed(), controllerOf(driven)->forwardSpeed());
  // Reverse while rolling forwards brakes first, then drives backwards.
  inputOf(driven)->SetRaceInput(-1.0f);
  // After one second the bus still rolls forwards, so the reverse demand arrives as brake and not
  // as negative throttle.
  steps(50);
  EXPECT_GT(controllerOf(driven)->inputs().brake, 0.9f);
  // Long enough to come to a stop and pick up speed backwards, when the same demand has become
  // negative throttle.
  steps(400);
  EXPECT_LT(busSpeed(), -0.5f) << "negative when reversing";
  EXPECT_LT(controllerOf(driven)->inputs().throttle, -0.9f);
}

TEST_F(DrivenBus, OnlyTheDrivenVehicleStoresBusSpeed) {
  // A marker value: the parked bus has a speed near 0, so any write by its controller would
  // replace the 42.
  store().setFloat("BusSpeed", 42.0f);
  controllerOf(driven)->setEnabled(false);
  inputOf(driven)->SetRaceInput(1.0f);
  steps(20);
  EXPECT_FLOAT_EQ(busSpeed(), 42.0f);
  EXPECT_NEAR(controllerOf(driven)->forwardSpeed(), 0.0f, 0.05f) << "a parked bus stays";
}

TEST_F(DrivenBus, SteerDemandTurnsRight) {
  inputOf(driven)->SetRaceInput(1.0f);
  inputOf(driven)->SetSteerInput(1.0f);
  steps(200);
  // The bus starts facing +z with +x on its right; 0.3 means it has turned by at least 17 degrees.
  EXPECT_GT(driven->forward().x, 0.3f);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().steer, 1.0f);
}

TEST_F(DrivenBus, KeyboardReplacesTheDemandsWhileHeld) {
  VehicleInput* input = inputOf(driven);
  input->SetSteerInput(0.25f);
  input->SetRaceInput(0.5f);
  engine().input().pressKey(Key::A);
  engine().input().pressKey(Key::Up);
  steps(1);
  // The key replaces the demand and isn't added to it, which would give -0.75.
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().steer, -1.0f);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().throttle, 1.0f);
  engine().input().releaseKey(Key::A);
  engine().input().releaseKey(Key::Up);
  // The demands set before the key presses must have survived them and apply again without being
  // set anew.
  steps(1);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().steer, 0.25f);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().throttle, 0.5f);
}

TEST_F(DrivenBus, StuntFinishSteersLeftWithTheHandbrake) {
  inputOf(driven)->SetSteerInput(1.0f);
  StuntFinishFlag::isOver = true;
  steps(1);
  // Copied before the flag is cleared, so the checks below see the inputs from the step in which
  // it was up.
  const physics::VehicleInputs in = controllerOf(driven)->inputs();
  StuntFinishFlag::isOver = false;
  EXPECT_FLOAT_EQ(in.steer, -1.0f);
  EXPECT_FLOAT_EQ(in.handbrake, 1.0f);
  steps(1);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().steer, 1.0f);
  EXPECT_FLOAT_EQ(controllerOf(driven)->inputs().handbrake, 0.0f);
}

TEST_F(DrivenBus, ResetCarAndTheReturnKeyPutItUpright) {
  driven->setEulerAngles(Vec3(0.0f, 30.0f, 80.0f));
  steps(100);
  // Guards the test itself: a bus that had rolled back onto its wheels would pass the upright
  // check without any reset.
  ASSERT_LT(driven->up().y, 0.7f) << "on its side";
  inputOf(driven)->ResetCar();
  steps(1);
  EXPECT_GT(driven->up().y, 0.999f);
  // The request is used up by the step that serves it, so it doesn't reset the bus again.
  EXPECT_FALSE(inputOf(driven)->resetRequested());

  driven->setEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
  steps(100);
  engine().input().pressKey(Key::Return);
  steps(1);
  engine().input().releaseKey(Key::Return);
  steps(1);
  EXPECT_GT(driven->up().y, 0.999f);
}

TEST_F(DrivenBus, WheelModelsSitAtTheWheelCentres) {
  inputOf(driven)->SetRaceInput(1.0f);
  steps(30);
  const auto* wheel = driven->findChild("RearLeft")->getComponent<VehicleWheel>();
  const GameObject* visual = wheel->wheelTransform.get();
  const float below = wheel->gameObject().position().y - visual->position().y;
  // Index 2 has to be the same wheel as RearLeft; the position check at the end fails if the two
  // orders differ.
  const physics::WheelState state = controllerOf(driven)->wheelState(2);
  // The drop is measured straight down in the world, so a slight pitch of the accelerating bus
  // needs some tolerance.
  EXPECT_NEAR(below, state.suspensionLength, 0.05f);
  EXPECT_GT(state.spin, 0.3f) << "rolled forwards";
  EXPECT_NEAR(glm::distance(visual->position(), state.pose.position), 0.0f, 1e-4f);
}

TEST_F(DrivenBus, PauseHoldsTheBusAndGivesBackItsVelocities) {
  inputOf(driven)->SetRaceInput(1.0f);
  steps(200);
  auto* body = driven->getComponent<RigidBody>();
  auto* pause = driven->getComponent<RigidbodyPause>();
  const Vec3 before = body->velocity();
  ASSERT_GT(glm::length(before), 3.0f);
  pause->pause = true;
  steps(1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(controllerOf(driven)->wheelsEnabled());
  // The velocity was read before the pausing step, in which the bus was still under full throttle,
  // hence the 0.3 m/s of slack.
  EXPECT_NEAR(glm::distance(pause->savedVelocity(), before), 0.0f, 0.3f);
  const Vec3 held = driven->position();
  steps(50);
  EXPECT_EQ(driven->position(), held);
  pause->pause = false;
  // Dropped before resuming, so that the speed afterwards comes from the saved velocity and not
  // from the engine.
  inputOf(driven)->SetRaceInput(0.0f);
  steps(1);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(controllerOf(driven)->wheelsEnabled());
  EXPECT_NEAR(glm::distance(body->velocity(), pause->savedVelocity()), 0.0f, 0.5f);
  // At 3 m/s a single step covers 0.06 m, so the velocity has to be back within the resuming step.
  EXPECT_GT(glm::distance(driven->position(), held), 0.05f) << "moves on at once";
}

TEST_F(DrivenBus, FollowCameraBehindByRotationOrByVelocity) {
  GameObject* camera = object("Camera", Vec3(0.0f, 30.0f, 30.0f));
  auto* follow = camera->addComponent<FollowCamera>();
  follow->distance = 10.0f;
  follow->height = 4.0f;
  follow->target = driven;
  // Facing +x while sliding along +z.
  driven->setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  // Lets the new rotation reach the body before the velocity is set.
  steps(1);
  driven->getComponent<RigidBody>()->setVelocity(Vec3(0.0f, 0.0f, 8.0f));
  follow->followVelocity = true;
  // snap() places the camera at once. Behind the velocity (+z) is the offset (0, 4, -10); behind
  // the facing (+x) it is (-10, 4, 0), so the two modes can't be confused.
  follow->snap();
  Vec3 offset = camera->position() - driven->position();
  EXPECT_NEAR(offset.z, -10.0f, 0.01f);
  EXPECT_NEAR(offset.x, 0.0f, 0.01f);
  EXPECT_NEAR(offset.y, 4.0f, 0.01f);
  // Looking from 4 m up and 10 m back at the bus's origin gives 10 / 10.77 = 0.93, so the limit
  // leaves room for the downward tilt.
  EXPECT_GT(camera->forward().z, 0.9f) << "looks at the bus";
  follow->followVelocity = false;
  follow->snap();
  offset = camera->position() - driven->position();
  EXPECT_NEAR(offset.x, -10.0f, 0.01f);
  EXPECT_GT(camera->forward().x, 0.9f);
  follow->target = nullptr;
  const Vec3 stays = camera->position();
  // Without a target the camera must hold its place and not fail.
  steps(5);
  EXPECT_EQ(camera->position(), stays);
}

TEST_F(DrivenBus, FollowCameraCatchesUpSmoothly) {
  GameObject* camera = object("Camera", Vec3(0.0f, 4.0f, -12.0f));
  auto* follow = camera->addComponent<FollowCamera>();
  follow->target = driven;
  steps(1);
  driven->setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  // The bus stands still and has no direction of travel, so the camera must go by its rotation:
  // from behind on -z round to -x.
  follow->followVelocity = false;
  steps(1);
  const float firstFrame = (camera->position() - driven->position()).x;
  EXPECT_GT(firstFrame, -11.0f) << "not there at once";
  steps(200);
  EXPECT_NEAR((camera->position() - driven->position()).x, -follow->distance, 0.2f);
}

}  // namespace
}  // namespace busline::test
