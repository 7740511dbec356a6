#include <gtest/gtest.h>

#include "city/exit_car_script.h"
#include "city/gameplay_script.h"
#include "city_fixture.h"
#include "platform/audio/audio.h"
#include "platform/input.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/ui/joystick.h"
#include "state/progress_keys.h"

namespace busline {
namespace {

class OnFoot : public test::CityFixture {
 protected:
  void play(int bus) {
    keys::SelectedBus.write(store(), bus);
    load("Level3");
    tap("Canvas/ObjectiveDialog/Panel/OkButton");
    runSeconds(6.5f, kCoarseFrame);
    ASSERT_TRUE(GameplayScript::isGameStarted);
  }
  ExitCarScript& onFoot() { return component<ExitCarScript>("OnFoot"); }
  FollowCamera& camera() { return component<FollowCamera>("MainCamera"); }
  int kinematicBuses() {
    int count = 0;
    for (size_t i = 0; i < at("Cars").childCount(); ++i)
      count += at("Cars").child(i)->getComponent<RigidBody>()->isKinematic() ? 1 : 0;
    return count;
  }
};

// Bus 1 and bus 7 (beyond the first four): out at the bus's own door, every
// bus locked; back in, the camera on that bus, every bus free.
TEST_F(OnFoot, GettingOutAndBackInWithTheFirstBusAndTheSeventh) {
  for (int bus : {1, 7}) {
    play(bus);
    GameObject& driven = *at("Cars").child(static_cast<size_t>(bus - 1));
    ASSERT_TRUE(driven.activeInHierarchy());
    EXPECT_TRUE(shown("Canvas/ExitBusButton"));
    tap("Canvas/ExitBusButton");
    runFrames(1);
    EXPECT_TRUE(shown("Driver"));
    EXPECT_TRUE(shown("Canvas/Joystick"));
    EXPECT_FALSE(shown("Canvas/ExitBusButton"));
    EXPECT_FALSE(shown("Canvas/SpeedMeter"));
    EXPECT_FALSE(shown("Canvas/Accelerator"));
    EXPECT_EQ(camera().target.get(), &at("Driver"));
    EXPECT_FALSE(camera().followVelocity);
    EXPECT_EQ(kinematicBuses(), 10) << "bus " << bus;
    const Vec3 door = driven.findChild("ExitPoint")->position();
    EXPECT_LT(glm::length(at("Driver").position() - door), 0.3f) << "bus " << bus;

    // Walk round to the door again and board.
    runSeconds(0.5f);
    ASSERT_TRUE(shown("Canvas/EnterBusButton")) << "bus " << bus;
    tap("Canvas/EnterBusButton");
    runFrames(1);
    EXPECT_FALSE(shown("Driver"));
    EXPECT_FALSE(shown("Canvas/Joystick"));
    EXPECT_FALSE(shown("Canvas/EnterBusButton"));
    EXPECT_TRUE(shown("Canvas/ExitBusButton"));
    EXPECT_TRUE(shown("Canvas/SpeedMeter"));
    EXPECT_TRUE(shown("Canvas/Accelerator"));
    EXPECT_EQ(camera().target.get(), driven.findChild("CameraTarget"));
    EXPECT_TRUE(camera().followVelocity);
    EXPECT_EQ(kinematicBuses(), 0) << "bus " << bus;
  }
}

TEST_F(OnFoot, TheEnterButtonShowsOnlyWhileTheBusDoorIsInReach) {
  play(1);
  tap("Canvas/ExitBusButton");
  runSeconds(0.3f);
  ASSERT_TRUE(shown("Canvas/EnterBusButton"));
  // A traffic car passing through the reach does not take the button away.
  GameObject* passer = scene().createObject("Passer");
  passer->setPosition(at("Driver").position());
  passer->addComponent<RigidBody>()->setIsKinematic(true);
  passer->addComponent<BoxCollider>()->setSize({1, 1, 1});
  runFrames(3);
  passer->setPosition({0, 0, -300});
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/EnterBusButton"));
  // Walking away from the door hides it; coming back shows it.
  at("Driver").setPosition(at("Driver").position() + Vec3(-4, 0, 0));
  runFrames(3);
  EXPECT_FALSE(shown("Canvas/EnterBusButton"));
  at("Driver").setPosition(at("Cars/#0/ExitPoint").position());
  runFrames(3);
  EXPECT_TRUE(shown("Canvas/EnterBusButton"));
}

TEST_F(OnFoot, TheWalkerWalksWhereTheStickPointsAndNotThroughTheBus) {
  play(1);
  tap("Canvas/ExitBusButton");
  runFrames(2);
  auto& stick = component<Joystick>("Canvas/Joystick");
  GameObject& walker = at("Driver");
  // Towards the bus's flank (east, into it): it stops at its side.
  walker.setRotation(quatFromEuler({0, 90, 0}));
  runFrames(1);
  camera().snap();  // right behind it
  stick.setVertical(1.0f);
  runSeconds(2.0f);
  const float busSide = at("Cars/#0").position().x - 1.25f;
  EXPECT_LT(walker.position().x, busSide - 0.3f);
  EXPECT_GT(walker.position().x, busSide - 0.6f);
  // Away from the bus (west): it walks freely.
  stick.setVertical(0.0f);
  walker.setRotation(quatFromEuler({0, -90, 0}));
  runFrames(1);
  camera().snap();
  const Vec3 start = walker.position();
  stick.setVertical(1.0f);
  runSeconds(1.0f);
  EXPECT_LT(walker.position().x - start.x, -2.0f);
  EXPECT_NEAR(walker.position().z, start.z, 0.5f);
}

// On a desktop E gets out and back in, as the exit and board buttons do; Return
// puts the bus back only while the reset button is there to press, never on foot.
TEST_F(OnFoot, EGetsOutAndInAndReturnResetsTheBusOnlyWhileItsButtonShows) {
  play(1);
  GameObject& bus = at("Cars/#0");
  const Vec3 start = bus.position();
  auto press = [this](Key key) {
    engine_.input().pressKey(key);
    runFrames(1);
    engine_.input().releaseKey(key);
    runFrames(2);
  };
  press(Key::E);
  ASSERT_TRUE(shown("Driver"));
  EXPECT_FALSE(shown("Canvas/ResetButton"));
  bus.setPosition(start + bus.forward() * 6.0f);
  runFrames(2);
  press(Key::Return);
  EXPECT_GT(glm::length(bus.position() - start), 5.0f) << "on foot the key puts nothing back";

  at("Driver").setPosition(bus.findChild("ExitPoint")->position());
  runSeconds(0.3f);
  ASSERT_TRUE(shown("Canvas/EnterBusButton"));
  press(Key::E);
  EXPECT_FALSE(shown("Driver"));
  ASSERT_TRUE(shown("Canvas/ResetButton"));
  press(Key::Return);
  EXPECT_LT(glm::length(Vec2(bus.position().x - start.x, bus.position().z - start.z)), 0.3f);
}

// The fine's finale: yes completes the level 18 s after it (the dance at 1 s),
// no 2 s after it; the run pays once.
TEST_F(OnFoot, TheFinaleCompletesEighteenSecondsAfterYesAndTwoAfterNo) {
  struct Case {
    const char* button;
    float completesAfter;
  };
  for (const Case& c : {Case{"YesButton", 18.0f}, Case{"NoButton", 2.0f}}) {
    keys::UserCash.write(store(), 100);
    play(1);
    at("Canvas/ChallanDialog").setActive(true);
    tap("Canvas/ChallanDialog/Panel/OkButton");
    EXPECT_FALSE(component<AudioSource>("GPSound").enabled());
    runSeconds(0.9f);
    EXPECT_FALSE(shown("Canvas/DanceDialog"));
    runSeconds(0.2f);
    ASSERT_TRUE(shown("Canvas/DanceDialog"));
    tap(std::string("Canvas/DanceDialog/Panel/") + c.button);
    EXPECT_FALSE(shown("Canvas/DanceDialog"));
    runSeconds(c.completesAfter - 0.1f);
    EXPECT_FALSE(shown("Canvas/GameCompleteDialog")) << c.button;
    runSeconds(0.2f);
    EXPECT_TRUE(shown("Canvas/GameCompleteDialog")) << c.button;
    EXPECT_EQ(keys::UserCash.read(store()), 100 + 1000) << c.button;  // level 3's reward
  }
}

TEST_F(OnFoot, YesStartsTheDanceASecondLater) {
  play(1);
  onFoot().OkButtonclicked();
  runSeconds(1.1f);
  tap("Canvas/DanceDialog/Panel/YesButton");
  runSeconds(0.9f);
  EXPECT_FALSE(shown("DancingOfficer"));
  runSeconds(0.2f);
  EXPECT_TRUE(shown("DancingOfficer"));
  EXPECT_FALSE(shown("FinedDriver"));
  EXPECT_TRUE(scene().find("Tobur"));  // the ticket stays where it was, on its own
  EXPECT_EQ(at("DancingOfficer").position(), at("FinedDriver").position());
}

// The box's slow motion lasts 0.4 s of real time; then full speed again,
// unless the player paused meanwhile.
TEST_F(OnFoot, TheBoxSlowsTimeForFourTenthsOfARealSecondAndLeavesAPauseAlone) {
  for (bool pausedMeanwhile : {false, true}) {
    play(1);
    GameObject& box = at("BreakableBox");
    GameObject* bus = scene().createObject("Bumper");
    bus->setTag("Player");
    bus->setPosition({0, 0, -300});
    bus->addComponent<RigidBody>()->setIsKinematic(true);
    bus->addComponent<BoxCollider>()->setSize({1, 1, 1});
    runFrames(1);
    bus->setPosition(box.position() + Vec3(0, 0.7f, 0));
    runFrames(2);
    ASSERT_FLOAT_EQ(engine_.time().timeScale(), 0.8f);
    EXPECT_FALSE(shown("BreakableBox/Pieces/Piece0"));
    EXPECT_TRUE(shown("BreakableBox/Burst"));
    if (pausedMeanwhile) engine_.time().setTimeScale(0.0f);
    runSeconds(0.3f);
    EXPECT_TRUE(box.activeSelf());
    runSeconds(0.15f);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), pausedMeanwhile ? 0.0f : 1.0f);
    engine_.time().setTimeScale(1.0f);
  }
}

// The episodes' buttons click like the menus' buttons: stop the car, get out,
// board, the fine's and the hotel's dialogs.
struct ButtonCase {
  const char* level;
  const char* button;
};

class EpisodeButtons : public test::CityFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EpisodeButtons, ClickLikeTheMenusButtons) {
  load(GetParam().level);
  // Shown as its episode shows it (the button, its dialog).
  for (GameObject* o = &at(GetParam().button); o; o = o->parent()) o->setActive(true);
  runFrames(1);
  auto& click = component<AudioSource>("LevelSystems/Sounds/buttonclick");
  click.stop();
  tap(GetParam().button);
  EXPECT_TRUE(click.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Episodes, EpisodeButtons,
    ::testing::Values(ButtonCase{"Level3", "Canvas/StopCarButton"}, ButtonCase{"Level3", "Canvas/ExitBusButton"},
                      ButtonCase{"Level3", "Canvas/EnterBusButton"},
                      ButtonCase{"Level3", "Canvas/ChallanDialog/Panel/OkButton"},
                      ButtonCase{"Level3", "Canvas/DanceDialog/Panel/YesButton"},
                      ButtonCase{"Level3", "Canvas/DanceDialog/Panel/NoButton"},
                      ButtonCase{"Level4", "Canvas/ExitBusButton"}, ButtonCase{"Level4", "Canvas/EnterBusButton"},
                      ButtonCase{"Level4", "Canvas/HotelDialog/Panel/OkButton"},
                      ButtonCase{"Level4", "Canvas/ValetDialog/Panel/OkButton"}),
    [](const ::testing::TestParamInfo<ButtonCase>& p) {
      std::string name = std::string(p.param.level) + p.param.button;
      std::erase_if(name, [](char ch) { return ch == '/'; });
      return name;
    });

}  // namespace
}  // namespace busline
