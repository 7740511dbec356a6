#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "city/challan_position_script.h"
#include "city/scene_helpers.h"
#include "city/traffic_colliders.h"
#include "city/traffic_driver.h"
#include "city/traffic_stop.h"
#include "city/wheel_rotation.h"
#include "city_fixture.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace busline {
namespace {

// Level3: a car drives up the street of the level's last stop and parks in its
// bay; only it can be stopped. A police car stands across the street with its
// lights on.
class Level3Traffic : public test::CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("Level3");
  }
  // A small body carrying a trigger box with `tag`, standing at `where`.
  GameObject& probe(const char* tag, Vec3 where) {
    GameObject* object = scene().createObject(std::string("Probe_") + tag);
    object->setTag(tag);
    object->addComponent<RigidBody>()->setIsKinematic(true);
    auto* box = object->addComponent<BoxCollider>();
    box->setSize({1.0f, 2.0f, 1.0f});
    box->setIsTrigger(true);
    object->setPosition(where);
    return *object;
  }
  GameObject& offender() { return at("Traffic/Offender"); }
  WheelRotation& offenderWheels() { return *offender().getComponent<WheelRotation>(); }
  float wheelAngle() { return eulerFromQuat(at("Traffic/Offender/WheelFL").localRotation()).x; }
};

TEST_F(Level3Traffic, TheBusBesideACarHaltsItAndItsWheelsAndLeavingStartsBoth) {
  runSeconds(1.0f);
  const Vec3 before = offender().position();
  ASSERT_GT(offender().getComponent<TrafficDriver>()->speed(), 1.0f);  // on its way
  GameObject& untagged = probe("Untagged", before);
  runSeconds(0.2f);
  EXPECT_FALSE(shown("Canvas/StopCarButton"));  // only the bus's enter/exit collider counts
  EXPECT_TRUE(offenderWheels().enabled());
  untagged.setActive(false);

  GameObject& bus = probe("sitcar", before);
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/StopCarButton"));
  EXPECT_EQ(TrafficStop::TrafficCar.get(), &offender());
  EXPECT_FALSE(offenderWheels().enabled());
  const Vec3 halted = offender().position();
  const float angle = wheelAngle();
  runSeconds(1.0f);
  EXPECT_EQ(offender().position(), halted);  // neither the car nor its wheels move
  EXPECT_FLOAT_EQ(wheelAngle(), angle);

  bus.setPosition(before + Vec3(0, 0, -60));
  runFrames(3);
  EXPECT_FALSE(shown("Canvas/StopCarButton"));
  EXPECT_TRUE(offenderWheels().enabled());
  runSeconds(1.5f);
  EXPECT_GT(glm::length(offender().position() - halted), 1.0f);
}

TEST_F(Level3Traffic, TheWheelsTurnAThousandDegreesASecondOfGameTime) {
  auto& wheels = offenderWheels();
  const Quat start = wheels.wheelFL->localRotation();
  engine_.time().setTimeScale(0.5f);
  runFrames(12);  // 0.2 s, 0.1 s of game time: 100 degrees
  const Quat turned = glm::inverse(start) * wheels.wheelFL->localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 100.0f, 0.1f);
  EXPECT_NEAR(std::fabs(glm::axis(turned).x), 1.0f, 1e-3f);  // about the axle
}

TEST_F(Level3Traffic, TheCarParksStraightInTheStopsBay) {
  auto& driver = *offender().getComponent<TrafficDriver>();
  const float yaw = eulerFromQuat(offender().rotation()).y;
  float widest = 0.0f;  // degrees off its lane's heading while it pulls over
  for (int step = 0; step < 400 && !driver.parked(); ++step) {
    runSeconds(0.05f);
    widest = std::max(widest, std::fabs(std::remainder(eulerFromQuat(offender().rotation()).y - yaw, 360.0f)));
  }
  ASSERT_TRUE(driver.parked());
  EXPECT_LT(glm::length(offender().position() - driver.parkAt), 0.05f);
  EXPECT_NEAR(std::remainder(eulerFromQuat(offender().rotation()).y - yaw, 360.0f), 0.0f, 1.0f)
      << "straight in the bay";
  EXPECT_GT(widest, 5.0f) << "it turned out of its lane and back";
  EXPECT_LT(widest, 40.0f);
}

TEST_F(Level3Traffic, StopCarActsOnTheCarEnteredLastAndGetsTheDriverOut) {
  runSeconds(12.0f, kCoarseFrame);  // the car has parked
  ASSERT_TRUE(offender().getComponent<TrafficDriver>()->parked());
  // Where a bus's door is when the bus pulls up behind the car.
  probe("sitcar", offender().position() + offender().rotation() * Vec3(-1.5f, 0, -9.0f));
  runFrames(3);
  ASSERT_TRUE(shown("Canvas/StopCarButton"));
  tap("Canvas/StopCarButton");
  runFrames(1);
  EXPECT_TRUE(shown("Traffic/Offender/parking pathParent/Path"));
  EXPECT_FALSE(shown("Canvas/StopCarButton"));
  EXPECT_FALSE(component<Image>("Canvas/StopCarButton").enabled());
  EXPECT_TRUE(shown("Driver"));  // on foot
  EXPECT_TRUE(shown("Canvas/Joystick"));

  // Leaving the zone takes the path down and gives the button its image back.
  scene().find("Probe_sitcar")->setPosition({0, 0, -80});
  runFrames(3);
  EXPECT_FALSE(shown("Traffic/Offender/parking pathParent/Path"));
  EXPECT_TRUE(component<Image>("Canvas/StopCarButton").enabled());
  EXPECT_TRUE(offenderWheels().enabled());
}

TEST_F(Level3Traffic, AHaltZoneStopsEveryCarAndItsLeavingRestartsEvenOneTheBusHalted) {
  runSeconds(0.5f);
  GameObject* zone = scene().createObject("HaltZone");
  zone->setPosition({0, 0, -200});
  auto* box = zone->addComponent<BoxCollider>();
  box->setSize({4, 4, 4});
  box->setIsTrigger(true);
  zone->addComponent("carsstop");
  GameObject& police = probe("trafficstop", {0, 0, -300});
  GameObject& bus = probe("sitcar", offender().position());
  runFrames(3);
  ASSERT_FALSE(offenderWheels().enabled());  // halted by the bus
  police.setPosition({0, 0, -200});
  runFrames(3);
  EXPECT_FALSE(offenderWheels().enabled());
  police.setPosition({0, 0, -300});
  runFrames(3);
  EXPECT_TRUE(offenderWheels().enabled());  // whatever switch came last wins
  (void)bus;
}

TEST_F(Level3Traffic, TheFineDialogOpensOnceWhileShownAndAgainAfterItClosed) {
  GameObject& place = at("FinePosition");
  store().setFloat("JoyStickValX", 0.7f);
  at("Canvas/Joystick").setActive(true);
  GameObject& marker = probe("challan", place.position());
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/ChallanDialog"));
  EXPECT_FALSE(shown("Canvas/Joystick"));
  EXPECT_FLOAT_EQ(store().getFloat("JoyStickValX", 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(store().getFloat("JoyStickValY", 1.0f), 0.0f);
  // Entering again while it shows changes nothing.
  store().setFloat("JoyStickValX", 0.4f);
  marker.setPosition({0, 0, -300});
  runFrames(3);
  marker.setPosition(place.position());
  runFrames(3);
  EXPECT_FLOAT_EQ(store().getFloat("JoyStickValX", 1.0f), 0.4f);
  // Closed, then entered again: it opens and zeroes the keys again.
  component<ChallanPositionScript>("FinePosition").DialougeBoxFalse();
  EXPECT_FALSE(shown("Canvas/ChallanDialog"));
  EXPECT_TRUE(shown("FinedDriver"));
  marker.setPosition({0, 0, -300});
  runFrames(3);
  marker.setPosition(place.position());
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/ChallanDialog"));
  EXPECT_FLOAT_EQ(store().getFloat("JoyStickValX", 1.0f), 0.0f);
}

TEST_F(Level3Traffic, ThePoliceLightsFlashBlueTwiceThenRedTwiceEverySecond) {
  Component* blue = componentByClass(at("Traffic/PoliceCar/LightBar/Blue"), "LensFlare");
  Component* red = componentByClass(at("Traffic/PoliceCar/LightBar/Red"), "LensFlare");
  ASSERT_TRUE(blue && red);
  // Sampled mid-step: 0.1 s on, 0.1 off, 0.1 on, 0.2 off for blue, then the same for red.
  struct Sample {
    float at;
    bool blue, red;
  };
  const Sample samples[] = {{0.05f, true, false}, {0.15f, false, false}, {0.25f, true, false}, {0.4f, false, false},
                            {0.55f, false, true}, {0.65f, false, false}, {0.75f, false, true},
                            {0.9f, false, false}, {1.05f, true, false},  {1.55f, false, true}};
  float now = 0.0f;  // the scene's first frame started the lights
  for (const Sample& s : samples) {
    runSeconds(s.at - now, 0.01f);
    now = s.at;
    EXPECT_EQ(blue->enabled(), s.blue) << s.at << " s";
    EXPECT_EQ(red->enabled(), s.red) << s.at << " s";
  }
}

TEST_F(Level3Traffic, TrafficCollidersStayOffForTheFirstSecond) {
  auto& colliders = component<EnableTrafficColliders>("Traffic");
  ASSERT_GE(colliders.trafficCars.size(), 2u);  // the car to fine and the police car, and any added at start
  runSeconds(0.9f);
  for (const auto& box : colliders.trafficCars) EXPECT_FALSE(box->enabled());
  runSeconds(0.2f);
  for (const auto& box : colliders.trafficCars) EXPECT_TRUE(box->enabled());
}

}  // namespace
}  // namespace busline
