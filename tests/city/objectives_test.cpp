#include "city/check_point_script.h"
#include "city/count_down.h"
#include "city/gameplay_script.h"
#include "city/objective_dialogs.h"
#include "city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody_pause.h"

namespace busline::test {
namespace {

class Level1Objectives : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    load("Level1");
  }
  GameplayScript& level() { return component<GameplayScript>("GameManager"); }
  RigidbodyPause& busPause() { return component<RigidbodyPause>("Cars/#0"); }
  // Throws with the path when nothing is found, so a renamed object gives a clear failure and not
  // a null reference.
  Collider& colliderOf(std::string_view path) {
    Collider* found = at(path).getComponentInChildren<Collider>();
    if (!found) throw std::runtime_error("no collider under " + std::string(path));
    return *found;
  }
};

// The career dialog releases the bus and hands the start of play to the countdown.
TEST_F(Level1Objectives, TheCareerOkReleasesTheBusAndLeavesTheStartToTheCountdown) {
  ASSERT_TRUE(busPause().pause);
  tap("Canvas/ObjectiveDialog/Panel/OkButton");
  EXPECT_FALSE(busPause().pause);
  EXPECT_FALSE(shown("Canvas/ObjectiveDialog"));
  EXPECT_TRUE(component<CountDown>("Canvas").enabled());
  // Shorter than the countdown, so play must not have started yet.
  runSeconds(2.0f);
  EXPECT_FALSE(GameplayScript::isGameStarted);
}

// The free-drive dialog has no countdown after it: its OK starts play itself.
TEST_F(Level1Objectives, TheFreeDriveOkStartsPlayAtOnce) {
  // Level1 opens with the career dialog, so the free-drive component is added here, given the same
  // dialog and called directly.
  auto& freeMode = *at("Canvas").addComponent<ObjectiveFreeMode>();
  freeMode.ObjectiveDialog = &at("Canvas/ObjectiveDialog");
  freeMode.OkButtonClicked();
  EXPECT_TRUE(GameplayScript::isGameStarted);
  EXPECT_FALSE(busPause().pause);
  EXPECT_FALSE(shown("Canvas/ObjectiveDialog"));
  EXPECT_FALSE(component<CountDown>("Canvas").enabled());
}

// Level 1's targets: Checkpoint1, Checkpoint2, BusStop1, Checkpoint3, FinalStop; GuidePathN leads to the Nth.
TEST_F(Level1Objectives, OnlyTheBusCheckpointSensorTakesDownTheGuidePath) {
  auto& checkpoint = component<CheckPointScript>("Objectives/Checkpoint1");
  checkpoint.onTriggerEnter(colliderOf("Cars/#0"));
  runFrames(1);
  EXPECT_TRUE(shown("GuidePaths/GuidePath1"));
  EXPECT_FALSE(shown("GuidePaths/GuidePath2"));
  checkpoint.onTriggerEnter(colliderOf("Cars/#0/CheckpointSensor"));
  EXPECT_FALSE(shown("GuidePaths/GuidePath1"));
  runFrames(1);
  EXPECT_TRUE(shown("GuidePaths/GuidePath2"));
}

// Only the way to the next target shows, on the road and on the map; a checkpoint missed is
// passed over once a later one is crossed the route's way, a stop never: the guide waits for it
// until it is done.
// Level 2's targets: Checkpoint1, BusStop1, Checkpoint2, Checkpoint3, FinalStop.
TEST_F(CityFixture, OnlyTheNextTargetsGuideShowsAndNoStopIsSkipped) {
  load("Level2");
  auto shownGuides = [&] {
    std::string out;
    for (int k = 1; k <= 5; ++k) out += shown("GuidePaths/GuidePath" + std::to_string(k)) ? '1' : '0';
    return out;
  };
  Collider* sensor = at("Cars/#0/CheckpointSensor").getComponent<Collider>();
  ASSERT_NE(sensor, nullptr);
  GameObject& bus = at("Cars/#0");
  auto cross = [&](const char* checkpoint, bool theRoutesWay = true) {
    GameObject& gate = at(std::string("Objectives/") + checkpoint);
    bus.setEulerAngles(gate.eulerAngles() + Vec3(0.0f, theRoutesWay ? 0.0f : 180.0f, 0.0f));
    gate.getComponent<CheckPointScript>()->onTriggerEnter(*sensor);
    runFrames(1);
  };
  EXPECT_EQ(shownGuides(), "10000");
  EXPECT_TRUE(shown("RouteMap/Stops/MarkBusStop1"));

  cross("Checkpoint2");
  EXPECT_EQ(shownGuides(), "10000") << "past the stop without it: the guide does not skip the stop";
  cross("Checkpoint1");
  EXPECT_EQ(shownGuides(), "01000");
  cross("Checkpoint3", false);
  EXPECT_EQ(shownGuides(), "01000");

  engine_.destroy(&at("Objectives/BusStop1"));  // the stop ends
  runFrames(2);
  EXPECT_EQ(shownGuides(), "00010") << "Checkpoint2 was crossed, Checkpoint3 only the other way";
  cross("Checkpoint3");
  EXPECT_EQ(shownGuides(), "00001");
  EXPECT_FALSE(shown("RouteMap/Stops/MarkBusStop1"));
  EXPECT_TRUE(shown("RouteMap/Stops/MarkFinalStop"));
}

// The stunt finish's completion waits two seconds of game time.
TEST_F(Level1Objectives, TheDelayedCompletionWaitsTwoGameSeconds) {
  level().ShowAdGameComplete();
  // With time stopped, three seconds of frames must not use up the wait. Afterwards 1.9 s falls
  // short of two seconds and 2.05 s passes it.
  engine_.time().setTimeScale(0.0f);
  runSeconds(3.0f, kCoarseFrame);
  EXPECT_FALSE(shown("Canvas/GameCompleteDialog"));
  engine_.time().setTimeScale(1.0f);
  runSeconds(1.9f);
  EXPECT_FALSE(shown("Canvas/GameCompleteDialog"));
  runSeconds(0.15f);
  EXPECT_TRUE(shown("Canvas/GameCompleteDialog"));
}

}  // namespace
}  // namespace busline::test
