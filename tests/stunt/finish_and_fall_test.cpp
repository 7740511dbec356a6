// How a stunt run ends: the finish sequence, falls with checkpoint respawns
// and lives, heading zones and barriers, on the real play scene.

#include <cmath>
#include <stdexcept>

#include "city/gameplay_script.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/render/render_components.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"
#include "stunt/break_barriers_script.h"
#include "stunt/camera_rig.h"
#include "stunt/stunt_fail_script.h"
#include "stunt/stunt_final_position.h"
#include "stunt/vehicle_nitro.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

// Straight-line distance including height, so a vehicle above or below the right spot counts as
// away from it.
float distanceBetween(const GameObject& a, const GameObject& b) { return glm::length(a.position() - b.position()); }

// Each test starts on the first sunny course with the countdown over, so the vehicle can be put
// straight into a zone.
class StuntFinish : public StuntFixture {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    openCourse(0, 0);
    startRun();
  }
};

// The steps fall at about 0.1, 3.1 and 5.1 s after the vehicle enters the zone. The checks stand
// on either side of each: 0.08 and 0.15 s, then 3.15 s, then 5.05 and 5.2 s. A changed delay needs
// these run times changed with it.
TEST_F(StuntFinish, TheSequenceRunsPointOneThenThreeThenTwoSeconds) {
  placeVehicleIn("FinishZone");
  runSeconds(0.08f);
  EXPECT_FALSE(StuntFinalPosition::isOver);
  EXPECT_FALSE(shown("FinalCompleteCutscene"));
  // The drag is already on during the first tenth of a second, before isOver is set.
  EXPECT_EQ(vehicleObject().getComponent<RigidBody>()->drag(), StuntFinalPosition::kFinishDrag);

  runSeconds(0.07f);
  EXPECT_TRUE(StuntFinalPosition::isOver);
  EXPECT_TRUE(shown("FinalCompleteCutscene"));
  EXPECT_LT(distanceBetween(at("FinalCompleteCutscene"), at("FinishZone")), 25.0f);
  EXPECT_FALSE(shown("Canvas/Accelerator"));
  // With no target the follow camera lets go of the vehicle while the cutscene has the view.
  EXPECT_EQ(component<FollowCamera>("MainCamera").target.get(), nullptr);
  // With the fall zone's collider off, the vehicle cannot fail the course once the sequence has
  // begun.
  EXPECT_FALSE(at("stuntfailshow").getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(shown("Canvas/StuntBanner"));

  runSeconds(3.0f);
  EXPECT_TRUE(shown("Canvas/StuntBanner"));
  EXPECT_FALSE(shown("Canvas/GameCompleteDialog"));
  runSeconds(1.9f);
  EXPECT_FALSE(shown("Canvas/GameCompleteDialog"));
  runSeconds(0.15f);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_FALSE(shown("Canvas/StuntBanner"));
  EXPECT_EQ(keys::TotalEarnig.read(store()), 500);
}

// The stunt HUD's own controls and the view switch leave the screen with the
// driving controls and come back with the course when the next one is played.
TEST_F(StuntFinish, TheNitroAndRadioControlsAreHiddenWhileTheCutscenePlaysAndBackForTheNextCourse) {
  const char* controls[] = {"Canvas/NitroButton", "Canvas/NitroBar", "Canvas/RadioButton", "Canvas/CameraButton"};
  // Searches the scene afresh on each call and keeps the first object tagged "nitro"; returning
  // true lets the walk go on. It throws because gtest's ASSERT macros cannot be used in a function
  // that returns a value.
  auto firstPickup = [this] {
    GameObject* pickup = nullptr;
    scene().forEachObject([&](GameObject& o) {
      if (!pickup && o.compareTag("nitro")) pickup = &o;
      return true;
    });
    if (!pickup) throw std::runtime_error("the course has no nitro pickup");
    return pickup->getComponent<Collider>();
  };
  // Whether the nitro button shows at the start is recorded, not assumed, and the next course is
  // held to the same answer.
  const bool buttonAtStart = shown(controls[0]);
  // Hands the pickup to the nitro script directly, so that all four controls are on screen before
  // the finish hides them.
  onVehicle<VehicleNitro>().onTriggerEnter(*firstPickup());
  runFrames(2);
  for (const char* control : controls) ASSERT_TRUE(shown(control)) << control;

  placeVehicleIn("FinishZone");
  runSeconds(0.2f);
  ASSERT_TRUE(shown("FinalCompleteCutscene"));
  // A pickup and an emptied bar would each bring the nitro button back.
  onVehicle<VehicleNitro>().nitrobar->setFillAmount(0.0f);
  runFrames(2);
  onVehicle<VehicleNitro>().onTriggerEnter(*firstPickup());
  runSeconds(1.0f, kCoarseFrame);
  for (const char* control : controls) EXPECT_FALSE(shown(control)) << control;
  runSeconds(5.0f, kCoarseFrame);
  ASSERT_TRUE(shown("Canvas/GameCompleteDialog"));
  for (const char* control : controls) EXPECT_FALSE(shown(control)) << control;

  tap("Canvas/GameCompleteDialog/Panel/NextButton");
  runFrames(2);
  ASSERT_EQ(scene().name(), "GamePlay");
  startRun();
  EXPECT_EQ(shown(controls[0]), buttonAtStart);
  for (const char* control : {controls[1], controls[2], controls[3]}) EXPECT_TRUE(shown(control)) << control;
}

// The cutscene's view is a rig the on-screen stick turns about its viewpoint.
TEST_F(StuntFinish, TheStickShownDuringTheCutsceneTurnsItsView) {
  auto& rig = component<CameraFollowExample>("FinalCompleteCutscene/View");
  // Compares addresses: the rig must hold the very joystick on the canvas, since that is the one
  // the test pushes.
  ASSERT_EQ(rig.RotateJoystick.get(), &component<Joystick>("Canvas/Joystick"));
  EXPECT_FALSE(shown("Canvas/Joystick"));
  placeVehicleIn("FinishZone");
  runSeconds(0.2f);
  ASSERT_TRUE(shown("Canvas/Joystick"));
  GameObject& pivot = at("FinalCompleteCutscene");
  const float yawBefore = pivot.eulerAngles().y;
  component<Joystick>("Canvas/Joystick").setHorizontal(1.0f);
  runSeconds(1.0f);
  component<Joystick>("Canvas/Joystick").setHorizontal(0.0f);
  // One second of full stick turns the view by RotationSpeed degrees. The remainder takes out the
  // wrap at 360: from 350 to 80 the plain difference is -270, which becomes 90.
  EXPECT_NEAR(std::remainder(pivot.eulerAngles().y - yawBefore, 360.0f), rig.RotationSpeed, 2.0f);
  runSeconds(5.0f, kCoarseFrame);
  ASSERT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_FALSE(shown("Canvas/Joystick"));
}

TEST_F(StuntFinish, AfterItBeginsTheVehicleSteersFullLeftWithTheHandbrakeWhateverTheControls) {
  placeVehicleIn("FinishZone");
  runSeconds(0.2f);
  // Asks for the opposite steering, so the -1 below can only come from the finish overriding the
  // controls.
  onVehicle<VehicleInput>().SetSteerInput(1.0f);
  onVehicle<VehicleInput>().SetRaceInput(1.0f);
  runFrames(3);
  EXPECT_EQ(vehicle().inputs().steer, -1.0f);
  EXPECT_EQ(vehicle().inputs().handbrake, 1.0f);
}

TEST_F(StuntFinish, TheClockRunningOutDuringTheSequenceFailsNothing) {
  // One second is left while the sequence needs about five, so the clock would run out in the
  // middle of it.
  level().setCurrentTime(1.0f);
  placeVehicleIn("FinishZone");
  runSeconds(6.0f, kCoarseFrame);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
  EXPECT_EQ(keys::TotalEarnig.read(store()), 500);
}

// Without this a city bus driven after a stunt win would steer full left.
TEST_F(StuntFinish, LeavingTheStuntSceneClearsTheFinishForTheNextScene) {
  placeVehicleIn("FinishZone");
  runSeconds(0.2f);
  // isOver is static and outlives the scene's objects. It has to be true here, or the check after
  // the load would prove nothing.
  ASSERT_TRUE(StuntFinalPosition::isOver);
  load("Level1");
  EXPECT_FALSE(StuntFinalPosition::isOver);
}

TEST_F(StuntFinish, EnteringTheFinishAgainBeforeItBeginsPaysOnce) {
  keys::Locksunny.write(store(), 0);
  placeVehicleIn("FinishZone");
  runFrames(2);
  // Takes the vehicle out of the zone so that the next placement counts as a new entry. A second
  // sequence would pay 1000 instead of 500.
  placeVehicleOnDeck(20.0f);
  runFrames(2);
  placeVehicleIn("FinishZone");
  runSeconds(6.0f, kCoarseFrame);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_EQ(keys::TotalEarnig.read(store()), 500);
  EXPECT_EQ(keys::Locksunny.read(store()), 1);
}

TEST_F(StuntFinish, AFallAfterTheFinishBeganFailsNothing) {
  placeVehicleIn("FinishZone");
  runSeconds(0.2f);
  // The sequence began at 0.1 s, so this fall comes after the finish and must not open the fail
  // dialog.
  placeVehicleIn("stuntfailshow");
  runSeconds(6.0f, kCoarseFrame);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
}

// Adds falls and checkpoints to a started run. Both helpers run just three frames, so a test sees
// the vehicle while it is still held at its respawn point.
class StuntFalls : public StuntFinish {
 protected:
  StuntFailScript& fail() { return onVehicle<StuntFailScript>(); }
  void fall() {
    placeVehicleIn("stuntfailshow");
    runFrames(3);
  }
  void pass(const std::string& checkpoint) {
    placeVehicleIn(checkpoint);
    runFrames(3);
  }
};

TEST_F(StuntFalls, AFallBeforeAnyCheckpointFailsAtOnceAtHalfSpeed) {
  fall();
  EXPECT_TRUE(fail().failed());
  // With no checkpoint to go back to, the run fails without costing a life.
  EXPECT_EQ(fail().Playerhealth, 3);
  EXPECT_TRUE(shown("Canvas/FailedImage"));
  EXPECT_EQ(engine().time().timeScale(), StuntFailScript::kFailTimeScale);
  EXPECT_FALSE(shown("Canvas/Accelerator"));
  // 2 s of game time at half speed: 4 s of real time.
  runSeconds(3.8f);
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
  runSeconds(0.3f);
  EXPECT_TRUE(shown("Canvas/GameFailDialog"));
  EXPECT_TRUE(shown("Canvas/GameFailDialog/Panel/FallTitle")) << "\"Course failed\"";
  EXPECT_FALSE(shown("Canvas/GameFailDialog/Panel/Title")) << "not \"Time is up!\" after a fall";
  EXPECT_FALSE(shown("Canvas/FailedImage"));
  // Slow motion stays on behind the dialog; it is the dialog's buttons that bring back full speed.
  EXPECT_EQ(engine().time().timeScale(), StuntFailScript::kFailTimeScale);
}

TEST_F(StuntFalls, ThreeFallsRespawnAtTheCheckpointAndTheFourthFails) {
  pass("CheckPoint0");
  // currentpos counts the checkpoints passed, so it is one more than the index of the last one.
  EXPECT_EQ(fail().currentpos, 1);
  EXPECT_FALSE(shown("CheckPoint0"));
  GameObject& checkpoint = at("CheckPoint0");
  // The three lives go down to 2, 1 and 0, and each of these falls still respawns.
  for (int lives = 2; lives >= 0; --lives) {
    fall();
    EXPECT_LT(distanceBetween(vehicleObject(), checkpoint), 0.5f);
    // For about a second after a respawn the vehicle is held: its body is kinematic and its top
    // speed is zero. Both must be undone by 1.1 s, or it could not drive on.
    EXPECT_TRUE(vehicleObject().getComponent<RigidBody>()->isKinematic());
    EXPECT_EQ(vehicle().maxSpeedForward, 0.0f);
    EXPECT_EQ(fail().Playerhealth, lives);
    EXPECT_EQ(component<Text>("Canvas/Lives").text, "LIVES " + std::to_string(lives));
    EXPECT_FALSE(fail().failed());
    runSeconds(1.1f);
    EXPECT_FALSE(vehicleObject().getComponent<RigidBody>()->isKinematic());
    EXPECT_GT(vehicle().maxSpeedForward, 30.0f);
  }
  fall();
  EXPECT_TRUE(fail().failed());
  EXPECT_TRUE(shown("Canvas/FailedImage"));
  // The fourth fall takes the count to -1, while the text on screen stops at 0.
  EXPECT_EQ(fail().Playerhealth, -1);
  EXPECT_EQ(component<Text>("Canvas/Lives").text, "LIVES 0");
  EXPECT_LT(distanceBetween(vehicleObject(), checkpoint), 0.5f);
  runSeconds(4.2f);
  EXPECT_TRUE(shown("Canvas/GameFailDialog"));
}

// Calls StuntFixture::SetUp directly and so passes over StuntFinish::SetUp, which would open and
// start the first sunny course before this one.
class ManyCheckpoints : public StuntFalls, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    openCourse(2, 29);
    startRun();
  }
};

// However many checkpoints were passed, a fall goes back to the last one.
TEST_P(ManyCheckpoints, AFallRespawnsAtTheLastCheckpointPassed) {
  const int passed = GetParam();
  for (int i = 0; i < passed; ++i) pass("CheckPoint" + std::to_string(i));
  EXPECT_EQ(fail().currentpos, passed);
  fall();
  // Checkpoints are numbered from 0, so after 5 passes the vehicle must stand at "CheckPoint4".
  EXPECT_LT(distanceBetween(vehicleObject(), at("CheckPoint" + std::to_string(passed - 1))), 0.5f);
  EXPECT_EQ(fail().Playerhealth, 2);
  EXPECT_FALSE(fail().waitingForRespawn());
  EXPECT_FALSE(fail().failed());
}

// The largest count passes "CheckPoint0" to "CheckPoint8", so the course opened above needs at
// least nine checkpoints.
INSTANTIATE_TEST_SUITE_P(Counts, ManyCheckpoints, ::testing::Values(1, 4, 5, 9));

struct Heading {
  const char* tag;
  float yaw;
};

class HeadingZones : public StuntFinish, public ::testing::WithParamInterface<Heading> {};

// Brings the yaw into the range above -180 up to 180, so a heading of -90 matches even when it is
// read back as 270. Both corrections are needed because fmod keeps the sign: -270 becomes 90.
float signedYaw(const GameObject& object) {
  float yaw = std::fmod(object.eulerAngles().y, 360.0f);
  if (yaw > 180.0f) yaw -= 360.0f;
  if (yaw <= -180.0f) yaw += 360.0f;
  return yaw;
}

TEST_P(HeadingZones, TurnTheVehicleToTheirHeadingInDegreesOnce) {
  const Heading h = GetParam();
  // The test builds its own zone, so all three tags are tried at the same place and size.
  GameObject* zone = scene().createObject("TestHeadingZone");
  zone->setTag(h.tag);
  zone->setPosition({0.0f, 8.0f, 20.0f});
  auto* box = zone->addComponent<BoxCollider>();
  box->setSize({12.0f, 5.0f, 6.0f});
  // Raising the centre by half the height stands the box on its origin: from 8 to 13 in world
  // height.
  box->setCenter({0.0f, 2.5f, 0.0f});
  box->setIsTrigger(true);
  runFrames(1);
  placeVehicleIn("TestHeadingZone");
  // 33 degrees is none of the expected headings, so the zone has to turn the vehicle for the check
  // to pass.
  vehicleObject().setEulerAngles({0.0f, 33.0f, 0.0f});
  runFrames(2);
  EXPECT_NEAR(signedYaw(vehicleObject()), h.yaw, 1.0f);
  // The zone switches its collider off after one use, which is why the second visit below leaves
  // the vehicle at 33 degrees.
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(vehicleObject().getComponent<RigidBody>()->drag(), StuntFinalPosition::kHeadingDrag);
  runSeconds(1.1f);
  EXPECT_EQ(vehicleObject().getComponent<RigidBody>()->drag(), 0.0f);

  placeVehicleOnDeck(40.0f);
  runFrames(2);
  placeVehicleIn("TestHeadingZone");
  vehicleObject().setEulerAngles({0.0f, 33.0f, 0.0f});
  runFrames(2);
  EXPECT_NEAR(signedYaw(vehicleObject()), 33.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Tags, HeadingZones,
                         ::testing::Values(Heading{"CarStraght", -90.0f}, Heading{"CarRotationChange", 0.0f},
                                           Heading{"CarRotationChangeLevel", 90.0f}),
                         [](const auto& instance) { return std::string(instance.param.tag); });

class Barriers : public StuntFixture {
 protected:
  void SetUp() override {
    StuntFixture::SetUp();
    openCourse(0, 5);
    barrier_ = scene().findWithTag("barrier");
    // A fatal failure in SetUp keeps gtest from running the test body, which uses the barrier
    // unchecked.
    ASSERT_NE(barrier_, nullptr);
    // Holds the barrier still, so that a script letting it go shows as a change.
    barrier_->getComponent<RigidBody>()->setIsKinematic(true);
    // The collision is made by hand with just the object filled in, and the tests pass it straight
    // to the scripts without a real crash.
    hit_.gameObject = barrier_;
  }
  GameObject* barrier_ = nullptr;
  Collision hit_;
};

TEST_F(Barriers, TheBreakingScriptTipsAHitBarrierOverAndTheFinishScriptThenLeavesItAlone) {
  onVehicle<BreakBarriersScript>().onCollisionEnter(hit_);
  EXPECT_FALSE(barrier_->getComponent<RigidBody>()->isKinematic());
  // Losing the tag is what marks a barrier as already hit, so the other script passes it by.
  EXPECT_EQ(barrier_->tag(), "Untagged");
  // The remainder lets an angle read back as 330 count as -30.
  EXPECT_NEAR(std::remainder(barrier_->localEulerAngles().x, 360.0f), -30.0f, 0.5f);
  EXPECT_TRUE(logContains("breeeeaaaaaak"));
  // Held again, so that a second release by the finish script would be seen.
  barrier_->getComponent<RigidBody>()->setIsKinematic(true);
  onVehicle<StuntFinalPosition>().onCollisionEnter(hit_);
  EXPECT_TRUE(barrier_->getComponent<RigidBody>()->isKinematic());
}

TEST_F(Barriers, TheFinishScriptReleasesAHitBarrierOnceAndTheBreakingScriptThenLeavesItAlone) {
  // Taken before either script runs, so the last check also proves that the finish script releases
  // the barrier without tipping it.
  const Vec3 before = barrier_->localEulerAngles();
  onVehicle<StuntFinalPosition>().onCollisionEnter(hit_);
  EXPECT_FALSE(barrier_->getComponent<RigidBody>()->isKinematic());
  EXPECT_EQ(barrier_->tag(), "Untagged");
  onVehicle<BreakBarriersScript>().onCollisionEnter(hit_);
  EXPECT_NEAR(glm::length(barrier_->localEulerAngles() - before), 0.0f, 0.01f);
}

}  // namespace
}  // namespace busline::test
