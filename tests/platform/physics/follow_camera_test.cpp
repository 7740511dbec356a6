// The follow camera: behind the bus whichever way it rolls, pulled in by
// anything solid between them, and its three views.

#include "physics_scene.h"
#include "platform/physics/follow_camera.h"

namespace busline::test {
namespace {

VehicleController* controllerOf(GameObject* o) { return o->getComponent<VehicleController>(); }
VehicleInput* inputOf(GameObject* o) { return o->getComponent<VehicleInput>(); }

// Puts a settled bus on a road, facing +z, and a camera with fixed distances, so that the expected
// places below don't hang on the defaults. The camera starts high up in front of the bus; a test
// calls snap() or setView() to bring it to its place.
class FollowCameraTest : public PhysicsScene {
 protected:
  void SetUp() override {
    road();
    driven = bus("Bus", Vec3(0.0f, 0.2f, 0.0f));
    // One second at 0.02 s a step, so the bus has time to settle before the camera gets it as
    // target.
    steps(50);
    camera = object("Camera", Vec3(0.0f, 30.0f, 30.0f));
    follow = camera->addComponent<FollowCamera>();
    follow->distance = 10.0f;
    follow->height = 4.0f;
    follow->lookHeight = 1.5f;
    follow->target = driven;
  }
  Vec3 offset() const { return camera->position() - driven->position(); }
  // Distance from the point looked at, lookHeight above the target. With nothing in the way it is
  // the length of {0, 4 - 1.5, -10}, about 10.3 m.
  float reach() const {
    const Vec3 focus = driven->position() + Vec3(0.0f, follow->lookHeight, 0.0f);
    return glm::length(camera->position() - focus);
  }
  PhysicsSystem& physics() { return *PhysicsSystem::of(engine()); }

  GameObject* driven = nullptr;
  GameObject* camera = nullptr;
  FollowCamera* follow = nullptr;
};

struct RollCase {
  const char* name;
  Vec3 velocity;      // the bus faces +z
  float behindZ;      // the camera's z from the bus
};

class FollowCameraRolling : public FollowCameraTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(FollowCameraRolling, StaysBehindTheWayTheBusFacesUnlessItSlidesForwards) {
  // Set without a step after it, so the bus has not moved when the camera snaps and only the
  // velocity tells the cases apart.
  driven->getComponent<RigidBody>()->setVelocity(GetParam().velocity);
  follow->snap();
  EXPECT_NEAR(offset().z, GetParam().behindZ, 0.05f);
  EXPECT_GT(camera->forward().z, 0.9f) << "looks the way the bus faces";
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowCameraRolling,
                         ::testing::Values(RollCase{"Forwards", {0.0f, 0.0f, 6.0f}, -10.0f},
                                           RollCase{"Reversing", {0.0f, 0.0f, -4.0f}, -10.0f},
                                           RollCase{"ReversingAndSliding", {1.5f, 0.0f, -4.0f}, -10.0f},
                                           RollCase{"Standing", {0.0f, 0.0f, 0.0f}, -10.0f}),
                         [](const ::testing::TestParamInfo<RollCase>& p) { return std::string(p.param.name); });

TEST_F(FollowCameraTest, ReversingForSecondsNeverSwingsRound) {
  follow->snap();
  inputOf(driven)->SetRaceInput(-1.0f);
  // Checked at each step, as a swing round and back would not show at the end; the limit leaves 1
  // m for lag over these 4 s.
  for (int i = 0; i < 200; ++i) {
    steps(1);
    ASSERT_LT(offset().z, -9.0f) << "frame " << i;
  }
  // Makes sure the bus really reversed; the loop would also pass with a bus that stood still.
  EXPECT_LT(controllerOf(driven)->forwardSpeed(), -2.0f);
}

TEST_F(FollowCameraTest, PullsInFrontOfAWallAndEasesBackOnceItIsGone) {
  GameObject* wall = object("Wall", Vec3(0.0f, 3.0f, -6.0f));
  wall->addComponent<BoxCollider>()->setSize(Vec3(8.0f, 6.0f, 0.4f));
  steps(1);
  follow->snap();
  // The wall is 0.4 m thick about z = -6, so its near face is at -5.8.
  EXPECT_GT(offset().z, -5.8f) << "in front of the wall";
  EXPECT_FALSE(physics().sphereOverlapsSolid(camera->position(), 0.3f, driven->getComponent<RigidBody>()));
  const float pulled = reach();
  EXPECT_LT(pulled, 7.0f);

  wall->setActive(false);
  steps(1);
  // The gap to the full distance is over 3 m (10.3 against less than 7), so a jump in one step
  // would break this limit.
  EXPECT_LT(reach(), pulled + 1.0f) << "eases out, no jump";
  steps(300);
  EXPECT_NEAR(reach(), glm::length(Vec3(0.0f, 2.5f, -10.0f)), 0.1f) << "back at the full distance";
}

// Back in the bus the camera follows a target inside it (a child without a body of its
// own): the bus round that target is no wall to pull in before.
TEST_F(FollowCameraTest, ATargetInsideTheBusLeavesTheBusOutOfItsWay) {
  GameObject* inside = object("CameraTarget", Vec3(0.0f), "Untagged", driven);
  inside->setLocalPosition(Vec3(0.0f, 0.5f, 1.0f));
  follow->target = inside;
  follow->snap();
  const Vec3 focus = inside->position() + Vec3(0.0f, follow->lookHeight, 0.0f);
  EXPECT_NEAR(glm::length(camera->position() - focus), glm::length(Vec3(0.0f, 2.5f, -10.0f)), 0.05f);
  steps(30);
  EXPECT_NEAR(camera->position().z - inside->position().z, -10.0f, 0.1f) << "behind the bus, not in it";
}

TEST_F(FollowCameraTest, WithoutACollisionRadiusItGoesThroughWalls) {
  GameObject* wall = object("Wall", Vec3(0.0f, 3.0f, -6.0f));
  wall->addComponent<BoxCollider>()->setSize(Vec3(8.0f, 6.0f, 0.4f));
  follow->collisionRadius = 0.0f;
  steps(1);
  follow->snap();
  // -10 lies beyond the wall at -6.
  EXPECT_NEAR(offset().z, -10.0f, 0.05f);
}

TEST_F(FollowCameraTest, TheDriversSeatAndTheHighView) {
  GameObject* seat = object("DriverSeat", Vec3(0.0f), "Untagged", driven);
  seat->setLocalPosition(Vec3(-0.6f, 2.3f, 3.5f));
  // The seat is never handed to the camera, which has to find it under its target.
  follow->setView(FollowCamera::kSeatView);
  EXPECT_LT(glm::distance(camera->position(), seat->position()), 1e-3f);
  EXPECT_GT(camera->forward().z, 0.95f) << "looking ahead";
  steps(20);
  EXPECT_LT(glm::distance(camera->position(), seat->position()), 0.05f) << "rides along";

  follow->setView(FollowCamera::kHighView);
  EXPECT_NEAR(offset().y, follow->highHeight, 0.05f);
  EXPECT_NEAR(offset().z, -follow->highDistance, 0.05f);
  // Pitched down by more than about 23 degrees, since asin(0.4) is 23.6.
  EXPECT_LT(camera->forward().y, -0.4f) << "looking down at the bus";

  follow->setView(7);
  EXPECT_EQ(follow->view, FollowCamera::kFollowView) << "an unknown view is the follow view";
  EXPECT_NEAR(offset().z, -10.0f, 0.05f);
}

}  // namespace
}  // namespace busline::test
