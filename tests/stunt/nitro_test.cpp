// The nitro boost: the push and the bar on a free body, and the button,
// pickups and stunt zones on the real play scene.

#include <glm/geometric.hpp>

#include "city/gameplay_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_components.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "state/progress_keys.h"
#include "stunt/vehicle_nitro.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

// A body floating free (no gravity, no drag) with the nitro, its bar and a main camera.
class NitroOnAFreeBody : public StuntFixture {
 protected:
  // Every step hands the engine this same frame time, so step counts turn straight into seconds:
  // 50 steps are one second.
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    StuntFixture::SetUp();
    GameObject* camera = scene().createObject("MainCamera");
    camera->setTag("MainCamera");
    camera_ = camera->addComponent<Camera>();
    camera_->fieldOfView = 60.0f;
    GameObject* car = scene().createObject("Car");
    body_ = car->addComponent<RigidBody>();
    body_->setUseGravity(false);
    body_->setMass(1200.0f);
    GameObject* bar = scene().createObject("Bar");
    bar_ = bar->addComponent<Image>();
    bar_->setFillAmount(1.0f);
    nitro_ = car->addComponent<VehicleNitro>();
    // The nitro's fields are filled in before the first frame runs, so no frame sees it without
    // its bar or its camera limits.
    nitro_->value = 4.0f;
    nitro_->nitrobar = bar_;
    nitro_->startLook = 60.0f;
    nitro_->EndLook = 75.0f;
    runFrames(1);
  }
  float speed() const { return glm::length(body_->velocity()); }
  void runSteps(int steps) {
    for (int i = 0; i < steps; ++i) engine().runFrame(kStep);
  }

  Camera* camera_ = nullptr;
  RigidBody* body_ = nullptr;
  Image* bar_ = nullptr;
  VehicleNitro* nitro_ = nullptr;
};

// The bar drains by 0.2 a second: 125 steps are 2.5 s and leave half, 250 steps are 5 s and leave
// nothing. A value of 4 adds 4 to the speed each second whatever the mass of 1200, so a full bar
// gives 4 * 5 = 20.
TEST_F(NitroOnAFreeBody, AFullBarGivesFiveSecondsOfBoostAndWidensTheCamera) {
  nitro_->NitroButtonClickedDown1();
  runSteps(125);
  EXPECT_NEAR(bar_->fillAmount(), 0.5f, 0.01f);
  runSteps(125);
  EXPECT_NEAR(bar_->fillAmount(), 0.0f, 1e-4f);
  EXPECT_NEAR(speed(), 4.0f * 5.0f, 0.1f);
  EXPECT_EQ(camera_->fieldOfView, 75.0f);
  nitro_->NitroButtonClickedUp1();
  // Thirty steps are 0.6 s, enough for the view to narrow from 75 to 60. The comparison is exact,
  // so the change has to land on the value and not just come near it.
  runSteps(30);
  EXPECT_EQ(camera_->fieldOfView, 60.0f);
}

// Nothing slows the free body, so the speed it is given stays and even a small push would show.
// The limit is exclusive: at maxVelocity itself the held button neither pushes, drains the bar nor
// widens the view.
TEST_F(NitroOnAFreeBody, AtExactlyTheTopSpeedNothingPushesOrDrains) {
  body_->setVelocity({0.0f, 0.0f, nitro_->maxVelocity});
  nitro_->NitroButtonClickedDown1();
  runSteps(50);
  EXPECT_NEAR(speed(), nitro_->maxVelocity, 1e-3f);
  EXPECT_EQ(bar_->fillAmount(), 1.0f);
  EXPECT_EQ(camera_->fieldOfView, 60.0f);
}

// In this mode the value is added once per frame and not scaled by the frame time: 10 frames of
// 0.5 give 5. Scaled by the 0.02 s step they would give only 0.1.
TEST_F(NitroOnAFreeBody, ImpulseModePushesEveryFrameWithoutDrainingOrWidening) {
  nitro_->mode = VehicleNitro::Mode::Impulse;
  nitro_->value = 0.5f;
  nitro_->NitroButtonClickedDown1();
  runSteps(10);
  EXPECT_NEAR(speed(), 5.0f, 0.05f);
  EXPECT_EQ(bar_->fillAmount(), 1.0f);
  EXPECT_EQ(camera_->fieldOfView, 60.0f);
}

// The play scene: the level controller's button and the course's pickups.
class NitroOnACourse : public StuntFixture {
 protected:
  // The mode goes into the store before openCourse loads the scene, so it is already there when
  // the scene starts.
  void open(int selectedMode) {
    keys::SelectedMode.write(store(), selectedMode);
    openCourse(0, 8);
    startRun();
  }
  VehicleNitro& nitro() { return onVehicle<VehicleNitro>(); }
  Image& bar() { return component<Image>("Canvas/NitroBar/Fill"); }
  std::vector<GameObject*> pickups() {
    std::vector<GameObject*> found;
    scene().forEachObject([&](GameObject& o) {
      if (o.compareTag("nitro")) found.push_back(&o);
      return true;
    });
    return found;
  }
  // Calls the trigger handler directly, so a test needs neither driving nor physics to take a
  // pickup. The pickup must carry a Collider, which is dereferenced here.
  void enter(GameObject& pickup) { nitro().onTriggerEnter(*pickup.getComponent<Collider>()); }
  void leave(GameObject& pickup) { nitro().onTriggerExit(*pickup.getComponent<Collider>()); }
  // All three parts must be back. Asking only whether the object is active would miss a pickup
  // whose mesh or FireMobile child is still hidden.
  bool whole(GameObject& pickup) {
    return pickup.activeInHierarchy() && pickup.getComponent<MeshRenderer>()->enabled() &&
           pickup.findChild("FireMobile")->activeSelf();
  }
};

TEST_F(NitroOnACourse, InCareerPlayAnEmptyBarTakesTheButtonAwayAndEndsTheBoost) {
  open(2);
  EXPECT_FALSE(shown("Canvas/NitroButton"));
  enter(*pickups().front());
  // Leaving comes before the bar is emptied below: a bar refills while the vehicle is inside,
  // which would undo the zero.
  leave(*pickups().front());
  EXPECT_TRUE(shown("Canvas/NitroButton"));
  level().NitroButtonClickedDown();
  EXPECT_TRUE(nitro().boosting());
  bar().setFillAmount(0.0f);
  runFrames(1);
  EXPECT_FALSE(shown("Canvas/NitroButton"));
  EXPECT_FALSE(nitro().boosting());
}

// The counterpart of the career test with mode 1. It waits three frames where career play needs
// one, so a removal that came slightly late would still be caught.
TEST_F(NitroOnACourse, InFreeDriveAnEmptyBarKeepsTheButtonAndTheBoost) {
  open(1);
  level().NitroButtonClickedDown();
  bar().setFillAmount(0.0f);
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/NitroButton"));
  EXPECT_TRUE(nitro().boosting());
}

// The first pickup is entered at 0 s and the second at about 1 s. At about 1.9 s both are still
// away, at 2.1 s only the first is back, and at 3.1 s the second is too. A timer shared by both
// and restarted by the second entry would hold the first back until about 3 s.
TEST_F(NitroOnACourse, EachPickupComesBackTwoSecondsAfterItWasEntered) {
  open(2);
  std::vector<GameObject*> found = pickups();
  ASSERT_GE(found.size(), 2u);
  GameObject& first = *found[0];
  GameObject& second = *found[1];
  bar().setFillAmount(0.0f);
  enter(first);
  runFrames(2);
  EXPECT_EQ(bar().fillAmount(), 1.0f);  // refills from empty in under 0.03 s while inside
  EXPECT_FALSE(whole(first));
  runSeconds(1.0f);
  enter(second);
  runSeconds(0.9f);
  EXPECT_FALSE(whole(first));
  runSeconds(0.2f);
  EXPECT_TRUE(whole(first));
  EXPECT_FALSE(whole(second));
  runSeconds(1.0f);
  EXPECT_TRUE(whole(second));
}

TEST_F(NitroOnACourse, ABoostZoneForcesTheNitroOnAndAReleaseZoneLetsGo) {
  open(0);
  GameObject* boost = nullptr;
  GameObject* release = nullptr;
  scene().forEachObject([&](GameObject& o) {
    if (!boost && o.compareTag("HandleTyreGrip")) boost = &o;
    if (!release && o.compareTag("UnhandleTyreGrip")) release = &o;
    return true;
  });
  ASSERT_TRUE(boost && release);
  // The vehicle is really moved into the zone here, so the overlap has to be noticed by the
  // running engine; the three frames give it time for that. No button is pressed in this test.
  placeVehicleIn(boost->path());
  runFrames(3);
  EXPECT_TRUE(nitro().boosting());
  EXPECT_TRUE(shown(vehicleObject().path() + "/AfterBurnerL"));
  placeVehicleIn(release->path());
  runFrames(3);
  EXPECT_FALSE(nitro().boosting());
  EXPECT_FALSE(shown(vehicleObject().path() + "/AfterBurnerL"));
}

}  // namespace
}  // namespace busline::test
