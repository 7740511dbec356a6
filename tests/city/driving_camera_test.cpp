// The driving camera in Level1: never inside a building, gate, tree or the
// bus itself during a drive along the whole route, in the follow and the
// high view; behind the bus while the player reverses it; the camera
// button's choice of view is kept in the store.

#include "city/camera_view_switch.h"
#include "city/gameplay_script.h"
#include "city/route_driver.h"
#include "city/route_waypoints.h"
#include "city_fixture.h"
#include "platform/audio/audio.h"
#include "platform/input.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

class DrivingCamera : public CityFixture {
 protected:
  void play(int bus, int view) {
    keys::CameraView.write(store(), view);
    playLevel("Level1", bus);
  }
  GameObject& bus() { return at("Cars/#" + std::to_string(keys::SelectedBus.read(store()) - 1)); }
  FollowCamera& camera() { return component<FollowCamera>("MainCamera"); }
  // Moves the bus's body there at the next physics step.
  void put(Vec3 position, float headingDegrees) {
    bus().setPosition(position);
    bus().setEulerAngles(Vec3(0.0f, headingDegrees, 0.0f));
  }
  // Fails the test when the driving camera is inside a solid collider other than the bus's.
  void expectCameraClear(const std::string& when) {
    const GameObject& eye = at("MainCamera");
    if (!eye.activeInHierarchy()) return;  // a stop's own camera has the view
    ++checkedFrames;
    const bool inside = PhysicsSystem::of(engine_)->sphereOverlapsSolid(eye.position(), 0.1f,
                                                                         bus().getComponent<RigidBody>());
    ASSERT_FALSE(inside) << when << ": the camera at (" << eye.position().x << ", " << eye.position().y << ", "
                         << eye.position().z << ") is inside something; the bus at (" << bus().position().x << ", "
                         << bus().position().z << ")";
  }

  int checkedFrames = 0;
};

struct DriveCase {
  int bus;
  int view;
};

class CameraAlongTheRoute : public DrivingCamera, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(CameraAlongTheRoute, IsNeverInsideAnythingSolid) {
  play(GetParam().bus, GetParam().view);
  ASSERT_EQ(camera().view, GetParam().view);
  GameObject& driven = bus();
  const Vec3 start = driven.position();
  const float startHeading = driven.eulerAngles().y;
  // Backed up to a block of flats (its front 8 m from the bus's middle), turning to face away
  // from it: the camera's place behind the bus is inside the building.
  const GameObject& flats = at("CityRoot/Blocks/Block_2_4/House_00");
  const Vec3 byTheFlats = flats.position() + Vec3(0.0f, 0.1f, -16.0f);
  put(byTheFlats, 90.0f);
  runFrames(30);
  put(byTheFlats, 180.0f);
  runFrames(1);
  const Vec3 behind = driven.position() - driven.forward() * 15.0f + Vec3(0.0f, 6.5f, 0.0f);
  ASSERT_TRUE(PhysicsSystem::of(engine_)->sphereOverlapsSolid(behind, 0.1f, driven.getComponent<RigidBody>()))
      << "the place behind the bus is inside the building";
  for (int frame = 0; frame < 240; ++frame) {
    runFrames(1);
    expectCameraClear("by the building, frame " + std::to_string(frame));
    if (HasFatalFailure()) return;
  }
  put(start, startHeading);
  runFrames(60);

  auto* input = driven.getComponent<VehicleInput>();
  auto* vehicle = driven.getComponent<VehicleController>();
  RouteDriver driver(scene().findObjectOfType<RouteWaypoints>(true)->positions());
  bool complete = false;
  for (int frame = 0; frame < 150 * 60 && !complete; ++frame) {
    const DriveDemand demand = driver.demand(driven.position(), driven.forward(), vehicle->forwardSpeed());
    input->SetSteerInput(demand.steer);
    input->SetRaceInput(demand.race);
    runFrames(1);
    // Locked in at the bus stop: open the doors and wait for the passenger.
    if (shown("Canvas/DoorOpenButton1")) tap("Canvas/DoorOpenButton1");
    complete = shown("Canvas/GameCompleteDialog");
    expectCameraClear("on the route, frame " + std::to_string(frame));
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(complete) << "drove the whole route; the bus stopped at (" << driven.position().x << ", "
                        << driven.position().z << ")";
  EXPECT_GT(checkedFrames, 60 * 15);
}

INSTANTIATE_TEST_SUITE_P(Level1, CameraAlongTheRoute,
                         ::testing::Values(DriveCase{3, FollowCamera::kFollowView},
                                           DriveCase{1, FollowCamera::kHighView}),
                         [](const ::testing::TestParamInfo<DriveCase>& p) {
                           return "Bus" + std::to_string(p.param.bus) + "View" + std::to_string(p.param.view);
                         });

TEST_F(DrivingCamera, StaysBehindTheLongestBusWhileThePlayerReverses) {
  play(10, FollowCamera::kFollowView);
  GameObject& driven = bus();
  const auto* vehicle = driven.getComponent<VehicleController>();
  // The brake pedal held at a stand backs the bus up, as a player reversing out of a bay would.
  engine_.input().pressKey(Key::Down);
  int framesReversing = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    runFrames(1);
    if (vehicle->forwardSpeed() > -1.0f) continue;
    ++framesReversing;
    const GameObject& eye = at("MainCamera");
    const Vec3 facing = driven.forward();
    const float along = glm::dot(eye.position() - driven.position(), facing);
    ASSERT_LT(along, -2.0f) << "frame " << frame << ": the camera swung round to the front of the bus";
    ASSERT_GT(glm::dot(eye.forward(), facing), 0.5f) << "frame " << frame << ": the camera looks back at the bus";
  }
  engine_.input().releaseKey(Key::Down);
  EXPECT_GT(framesReversing, 2 * 60) << "the bus hardly reversed";
}

TEST_F(DrivingCamera, TheCameraButtonCyclesTheViewsAndTheChoiceIsKept) {
  play(1, FollowCamera::kFollowView);
  const int expected[] = {FollowCamera::kSeatView, FollowCamera::kHighView, FollowCamera::kFollowView,
                          FollowCamera::kSeatView};
  auto& click = component<AudioSource>("LevelSystems/Sounds/buttonclick");
  for (int view : expected) {
    click.stop();
    tap("Canvas/CameraButton");
    EXPECT_TRUE(click.isPlaying()) << "clicks like the menus' buttons";
    runFrames(1);
    EXPECT_EQ(camera().view, view);
    EXPECT_EQ(keys::CameraView.read(store()), view);
  }
  // Seated: the camera rides at the driver's place in the bus.
  EXPECT_LT(glm::distance(at("MainCamera").position(), bus().findChild("DriverSeat")->position()), 0.05f);

  // A new run of the level starts in the kept view.
  load("Level1");
  runFrames(2);
  EXPECT_EQ(camera().view, FollowCamera::kSeatView);
}

TEST_F(DrivingCamera, AViewSetInTheStoreIsTakenAtOnceAndAStrangeOneIsTheFollowView) {
  play(1, FollowCamera::kFollowView);
  keys::CameraView.write(store(), FollowCamera::kHighView);
  runFrames(1);
  EXPECT_EQ(camera().view, FollowCamera::kHighView);
  keys::CameraView.write(store(), 9);
  runFrames(1);
  EXPECT_EQ(camera().view, FollowCamera::kFollowView);
}

}  // namespace
}  // namespace busline::test
