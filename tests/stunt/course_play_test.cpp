// The stunt play scene opens the course, environment and vehicle the stunt
// screens chose, and its dialog buttons lead on to the next course or back
// to the stunt garage.

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "city/gameplay_script.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "state/progress_keys.h"
#include "stunt/stunt_course.h"
#include "stunt/stunt_progress.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

// One row of the table: the three numbers handed to openCourse and what the opened scene must then
// show. Vehicles are chosen from 0 but named from 1, so selectCar 6 expects "Stunt07".
struct Opening {
  int environment;
  int course;
  int selectCar;
  const char* courseObject;
  const char* vehicleName;
  const char* fogStart;  // as the environment's JSON gives it
};

// Serves both the table test and the plain TEST_F tests further down. Only the TEST_P body has a
// parameter, so a TEST_F on this class must not call GetParam.
class OpeningACourse : public StuntFixture, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningACourse, BuildsTheChosenCourseAndDrivesTheChosenVehicle) {
  const Opening o = GetParam();
  openCourse(o.environment, o.course, o.selectCar);
  auto& course = component<StuntCourse>("Course");
  // Stops the test here, because the lines below dereference the course.
  ASSERT_NE(course.course(), nullptr);
  EXPECT_EQ(course.course()->name(), o.courseObject);
  EXPECT_EQ(vehicleObject().name(), o.vehicleName);
  EXPECT_TRUE(vehicleObject().activeInHierarchy());
  // Counts the children of "Cars" by their own active flag. Exactly one may be on, so a vehicle
  // left showing beside the chosen one fails the test even when the chosen one is right.
  int shownVehicles = 0;
  GameObject& cars = at("Cars");
  for (size_t i = 0; i < cars.childCount(); ++i) shownVehicles += cars.child(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(shownVehicles, 1);
  const auto& info = *course.course()->getComponent<StuntCourseInfo>();
  EXPECT_EQ(level().LevelTime, info.LevelTime);
  // The countdown has not been played, so the clock must still hold the whole course time.
  EXPECT_EQ(level().currentTime(), info.LevelTime);
  // This is a text search in the JSON, so a row has to give the digits as the file writes them,
  // directly after the colon.
  EXPECT_NE(scene().environmentJson().find(std::string("\"start\":") + o.fogStart), std::string::npos)
      << scene().environmentJson();
}

// The last row asks for vehicle 20 and expects "Stunt01": a choice with no vehicle behind it falls
// back to the first. The name generator drops the seven characters of "Course_", so the first row
// runs as "sunny_00Car0"; course and vehicle together must stay unique.
INSTANTIATE_TEST_SUITE_P(Table, OpeningACourse,
                         ::testing::Values(Opening{0, 0, 0, "Course_sunny_00", "Stunt01", "260"},
                                           Opening{1, 3, 13, "Course_rainy_03", "Stunt14", "50"},
                                           Opening{2, 29, 6, "Course_snow_29", "Stunt07", "90"},
                                           Opening{0, 2, 20, "Course_sunny_02", "Stunt01", "260"}),
                         [](const auto& instance) { return std::string(instance.param.courseObject).substr(7) + "Car" +
                                                       std::to_string(instance.param.selectCar); });

TEST_F(OpeningACourse, CoursesGetHarderAndPayMoreThroughAnEnvironment) {
  float previousTime = 0.0f;
  int previousReward = 0;
  // Starting from zero also makes the first course prove that its time and reward are above zero.
  for (int course : {0, 10, 29}) {
    openCourse(0, course);
    const auto& info = *component<StuntCourse>("Course").course()->getComponent<StuntCourseInfo>();
    EXPECT_GT(info.LevelTime, previousTime);
    EXPECT_GT(info.Reward, previousReward);
    previousTime = info.LevelTime;
    previousReward = info.Reward;
  }
}

TEST_F(OpeningACourse, SnowGripsLessThanSunnyWithTheSameVehicle) {
  openCourse(0, 0, 4);
  // The grip is copied as a number before the second openCourse, so the comparison does not depend
  // on the first scene's vehicle.
  const float dry = vehicle().tyreGrip;
  openCourse(2, 0, 4);
  EXPECT_LT(vehicle().tyreGrip, dry);
}

class StuntDialogButtons : public StuntFixture {};

TEST_F(StuntDialogButtons, NextOpensTheNextCourseOfTheEnvironment) {
  openCourse(1, 4);
  level().ShowGameComplete();
  // Slows the game first, so that the last check proves the button restores full speed.
  engine().time().setTimeScale(0.5f);
  tap("Canvas/GameCompleteDialog/Panel/NextButton");
  runFrames(2);
  EXPECT_EQ(scene().name(), "GamePlay");
  EXPECT_EQ(keys::Current_StuntRampRainy.read(store()), 5);
  EXPECT_EQ(component<StuntCourse>("Course").course()->name(), "Course_rainy_05");
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(StuntDialogButtons, NextAfterTheLastCourseGoesBackToTheStuntGarage) {
  // Course 29 is the last one, so the key must stay at 29 instead of moving on to 30.
  openCourse(2, 29);
  level().ShowGameComplete();
  tap("Canvas/GameCompleteDialog/Panel/NextButton");
  runFrames(2);
  EXPECT_EQ(scene().name(), "LEVEL");
  EXPECT_EQ(keys::Current_StuntRampSnow.read(store()), 29);
}

// Home on every dialog asks for the stunt garage.
TEST_F(StuntDialogButtons, HomeOnEachDialogLoadsTheStuntGarage) {
  // Pairs each button with the way its dialog is opened. Two are opened by the level script and
  // the pause dialog by its own button.
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
      {"Canvas/GameCompleteDialog/Panel/HomeButton", [this] { level().ShowGameComplete(); }},
      {"Canvas/GameFailDialog/Panel/HomeButton", [this] { level().ShowGameOver(); }},
      {"Canvas/PauseMenu/PauseDialog/Panel/HomeButton", [this] { tap("Canvas/PauseButton"); }},
  };
  for (const auto& [button, open] : dialogs) {
    // Home leaves the play scene, so every round has to open the course again.
    openCourse(0, 1);
    open();
    ASSERT_TRUE(shown(button));
    tap(button);
    runFrames(1);
    EXPECT_EQ(scene().name(), "LEVEL") << button;
    EXPECT_EQ(engine().time().timeScale(), 1.0f) << button;
    EXPECT_EQ(engine().volume(), 1.0f) << button;
  }
}

TEST_F(StuntDialogButtons, RestartPlaysTheSameCourseAgainAtFullSpeed) {
  openCourse(0, 7, 2);
  level().ShowGameOver();
  engine().time().setTimeScale(0.5f);
  tap("Canvas/GameFailDialog/Panel/RestartButton");
  runFrames(2);
  EXPECT_EQ(component<StuntCourse>("Course").course()->name(), "Course_sunny_07");
  EXPECT_EQ(vehicleObject().name(), "Stunt03");
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(shown("Canvas/GameFailDialog"));
}

TEST_F(StuntDialogButtons, ACompletedCoursePaysStuntMoneyOnceAndLeavesTheCityKeys) {
  // Both city keys start above zero, so a reset would show as well as an addition.
  keys::UserCash.write(store(), 300);
  keys::totalLevels.write(store(), 6);
  openCourse(0, 3);
  // Completing course 3 while the lock stands at 3 must move it to 4.
  keys::Locksunny.write(store(), 3);
  level().ShowGameComplete();
  // The second call must neither pay nor unlock again: the total stays at one reward and the lock
  // at 4.
  level().ShowGameComplete();
  const int reward = component<StuntCourse>("Course").course()->getComponent<StuntCourseInfo>()->Reward;
  EXPECT_EQ(keys::TotalEarnig.read(store()), reward);
  EXPECT_EQ(keys::Locksunny.read(store()), 4);
  EXPECT_EQ(keys::UserCash.read(store()), 300);
  EXPECT_EQ(keys::totalLevels.read(store()), 6);
  EXPECT_EQ(component<Text>("Canvas/GameCompleteDialog/Panel/RewardText").text, std::to_string(reward));
  EXPECT_FALSE(shown("Canvas/GameCompleteDialog/Panel/PassengersText")) << "a course carries no passengers";
}

}  // namespace
}  // namespace busline::test

namespace busline::test {
namespace {

class StuntMusic : public StuntFixture {
 protected:
  // Counts the active children of "Canvas/Music", each of which is taken as one track.
  int tracksPlaying() {
    GameObject& music = at("Canvas/Music");
    int playing = 0;
    for (size_t i = 0; i < music.childCount(); ++i) playing += music.child(i)->activeSelf() ? 1 : 0;
    return playing;
  }
};

// The countdown's end starts the music manager; a failed run silences it.
TEST_F(StuntMusic, OneTrackPlaysFromTheEndOfTheCountdownUntilTheRunFails) {
  openCourse(0, 4);
  EXPECT_EQ(tracksPlaying(), 0);
  startRun();
  runFrames(1);
  EXPECT_EQ(tracksPlaying(), 1);
  // A press of the radio button must not leave two tracks on, or none.
  tap("Canvas/RadioButton");
  runFrames(1);
  EXPECT_EQ(tracksPlaying(), 1);
  level().ShowGameOver();
  // No frame runs after ShowGameOver, so the music has to stop within that call.
  EXPECT_EQ(tracksPlaying(), 0);
}

}  // namespace
}  // namespace busline::test
