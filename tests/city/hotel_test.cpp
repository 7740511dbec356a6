#include <gtest/gtest.h>

#include <cmath>

#include "city/exit_car_script.h"
#include "city/gameplay_script.h"
#include "city/hotel_parking.h"
#include "city_fixture.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "state/progress_keys.h"

namespace busline {
namespace {

// Level4's bays (the Grand Hotel's and the garage's where the valet parks the bus)
// tested with a stand-in for the bus's enter/exit collider.
class Level4Hotel : public test::CityFixture {
 protected:
  void play(int bus = 1) {
    keys::SelectedBus.write(store(), bus);
    load("Level4");
    tap("Canvas/ObjectiveDialog/Panel/OkButton");
    runSeconds(6.5f, kCoarseFrame);
  }
  GameObject& probe(const char* tag, Vec3 where) {
    GameObject* object = scene().createObject(std::string("Probe_") + tag);
    object->setTag(tag);
    object->setPosition(where);
    object->addComponent<RigidBody>()->setIsKinematic(true);
    auto* box = object->addComponent<BoxCollider>();
    box->setSize({0.6f, 1.0f, 0.6f});
    box->setIsTrigger(true);
    return *object;
  }
  Vec3 centreOf(const char* zone) {
    GameObject& z = at(zone);
    return z.position() + z.rotation() * z.getComponent<BoxCollider>()->center();
  }
  Image& ring() { return component<Image>("Canvas/ParkingRing"); }
  GameObject& garagePath() { return *at("ValetBay").findChild("parking path"); }
  // The guide that leads to the hotel's bay.
  GameObject& hotelPath() { return *component<HotelParkingScript>("HotelBay").hotelparkingpath; }
  bool busLocked(int bus) { return at("Cars").child(static_cast<size_t>(bus - 1))->getComponent<RigidBody>()->isKinematic(); }
};

TEST_F(Level4Hotel, TheHotelBayLocksTheBusInTheFrameTheRingFills) {
  play();
  EXPECT_TRUE(shown("HotelBay"));
  EXPECT_FALSE(shown("ValetBay")) << "the garage waits for the valet";
  probe("sitcar", centreOf("HotelBay"));
  runFrames(1);
  int frames = 0;
  while (ring().fillAmount() < 1.0f && frames < 200) {
    EXPECT_FALSE(busLocked(1));
    EXPECT_FALSE(shown("Canvas/HotelDialog"));
    runFrames(1);
    ++frames;
  }
  ASSERT_FLOAT_EQ(ring().fillAmount(), 1.0f);
  EXPECT_NEAR(frames, 60, 2);  // one second
  // The same frame: locked, controls gone, exit offered, dialog open, the path now to the valet.
  EXPECT_TRUE(busLocked(1));
  EXPECT_FALSE(shown("Canvas/Accelerator"));
  EXPECT_TRUE(shown("Canvas/ExitBusButton"));
  EXPECT_TRUE(shown("Canvas/HotelDialog"));
  EXPECT_FALSE(shown("HotelBay/Marker"));
  EXPECT_FALSE(hotelPath().activeSelf());
  EXPECT_TRUE(shown("ToValet"));
  EXPECT_FALSE(at("ValetZone").getComponent<BoxCollider>()->enabled());
  tap("Canvas/HotelDialog/Panel/OkButton");
  EXPECT_FALSE(shown("Canvas/HotelDialog"));
  EXPECT_TRUE(shown("ValetZone/Arrow"));
  EXPECT_TRUE(at("ValetZone").getComponent<BoxCollider>()->enabled());
}

// Only the bus's own collider leaving resets the hold: a car passing the bay does not.
TEST_F(Level4Hotel, OnlyTheBusLeavingTheBayEmptiesTheRing) {
  play();
  GameObject& bus = probe("sitcar", centreOf("HotelBay"));
  runSeconds(0.5f);
  GameObject& passer = probe("Untagged", centreOf("HotelBay"));
  runFrames(2);
  passer.setPosition({0, 0, -300});
  runFrames(2);
  EXPECT_GT(ring().fillAmount(), 0.5f);
  bus.setPosition({0, 0, -300});
  runFrames(2);
  EXPECT_FLOAT_EQ(ring().fillAmount(), 0.0f);
  EXPECT_TRUE(shown("HotelBay/Marker"));
  EXPECT_TRUE(hotelPath().activeSelf());
  EXPECT_FALSE(shown("ToValet"));
}

TEST_F(Level4Hotel, TheHandOverTakesThreeSecondsAndTheKeyPassesAtOnePointTwo) {
  play();
  component<ParkingboyScript>("ValetZone").parkingboyokbuttonclicked();
  EXPECT_TRUE(shown("HandOver"));
  EXPECT_TRUE(shown("HandOver/HandOverCamera"));
  EXPECT_FALSE(shown("MainCamera"));
  EXPECT_FALSE(shown("ValetWaiting"));
  EXPECT_TRUE(shown("HandOver/Driver/Key"));
  runSeconds(1.15f);
  EXPECT_TRUE(shown("HandOver/Driver/Key"));
  runSeconds(0.1f);
  EXPECT_FALSE(shown("HandOver/Driver/Key"));
  EXPECT_TRUE(shown("HandOver/Valet/Key"));
  runSeconds(1.7f);
  EXPECT_FALSE(shown("Valet"));
  runSeconds(0.1f);
  EXPECT_TRUE(shown("Valet"));
  EXPECT_FALSE(shown("HandOver"));
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_EQ(component<FollowCamera>("MainCamera").target.get(), &at("Valet"));
  EXPECT_TRUE(shown("ValetBay"));
  EXPECT_TRUE(garagePath().activeInHierarchy());
  EXPECT_FALSE(at("HotelBay").getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(at("ValetZone").getComponent<BoxCollider>()->enabled());
  // From now on the exit button puts the valet on foot, at the door of the bus.
  tap("Canvas/ExitBusButton");
  EXPECT_TRUE(shown("Valet"));
  EXPECT_FALSE(shown("Driver"));
  EXPECT_EQ(component<FollowCamera>("MainCamera").target.get(), &at("Valet"));
  EXPECT_LT(glm::length(at("Valet").position() - at("Cars/#0/ExitPoint").position()), 0.3f);
}

// The final bay: locked from the first full second on, the camera swung at 30
// degrees a second of game time whatever the frame rate, complete once 6 s later.
TEST_F(Level4Hotel, TheFinalBaySwingsTheCameraAndCompletesOnceSixSecondsAfterTheHold) {
  for (int bus : {1, 7}) {
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f}) {
      keys::UserCash.write(store(), 0);
      play(bus);
      GameObject& target = *at("Cars").child(static_cast<size_t>(bus - 1))->findChild("CameraTarget");
      at("ValetBay").setActive(true);  // as the hand-over shows it
      probe("sitcar", centreOf("ValetBay"));
      runSeconds(1.0f, frame);
      while (ring().fillAmount() < 1.0f) runSeconds(frame, frame);
      EXPECT_TRUE(busLocked(bus));
      const float yaw = target.eulerAngles().y;
      runSeconds(2.0f, frame);
      EXPECT_NEAR(std::remainder(target.eulerAngles().y - yaw, 360.0f), 60.0f, 1.0f) << "bus " << bus;
      EXPECT_FALSE(component<FollowCamera>("MainCamera").followVelocity);
      EXPECT_FALSE(garagePath().activeSelf());
      runSeconds(3.8f, frame);
      EXPECT_FALSE(shown("Canvas/GameCompleteDialog"));
      runSeconds(0.4f, frame);
      EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
      runSeconds(7.0f, frame);
      EXPECT_EQ(keys::UserCash.read(store()), 1250);  // level 4's reward, paid once
    }
  }
}

}  // namespace
}  // namespace busline
