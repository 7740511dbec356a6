// Every generated course can be driven to its finish by the scenario
// autopilot with a quarter of its time to spare, on its own vehicle.

#include <sstream>

#include "app/modules.h"
#include "city/gameplay_script.h"
#include "scenario/scenario.h"
#include "state/progress_keys.h"
#include "stunt/stunt_course.h"
#include "stunt/stunt_progress.h"
#include "stunt_fixture.h"

namespace busline::test {
namespace {

// Seconds of game time in one step of the scenario run, so a run takes the same steps however fast
// the machine is.
constexpr float kScenarioFrame = 1.0f / 30.0f;

struct CourseCase {
  int environment;
  int course;
};

class EveryCourse : public StuntFixture, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(EveryCourse, TheAutopilotFinishesWithAQuarterOfTheTimeLeft) {
  const CourseCase c = GetParam();
  registerScenarioCommands();
  // Spreads the vehicles over the courses: the next course moves five vehicles on and the next
  // environment one. Course 2 of environment 1 gives 2 * 5 + 1 = 11 before the remainder brings it
  // into range.
  const int vehicle = (c.course * 5 + c.environment) % kStuntVehicleCount;
  openCourse(c.environment, c.course, vehicle);
  const float levelTime = component<StuntCourse>("Course").course()->getComponent<StuntCourseInfo>()->LevelTime;

  // Goes through the run as a player would: close the objective, wait for the countdown to go,
  // drive, then wait for the dialog. The drive may take the full level time, so the quarter to
  // spare is left to the check after the run.
  std::ostringstream script;
  script << "tap Canvas/ObjectiveDialog/Panel/OkButton\n"
         << "wait until inactive Canvas/CountText timeout 10\n"
         << "drive to FinishZone timeout " << levelTime << "\n"
         << "wait until active Canvas/GameCompleteDialog timeout 30\n";
  Scenario scenario;
  // parseScenario returns an error if there is one, so an empty result means the script was
  // understood.
  ASSERT_FALSE(parseScenario(script.str(), scenario).has_value());
  const ScenarioResult result = runScenario(engine(), scenario, kScenarioFrame);
  ASSERT_EQ(result.exitCode, 0) << result.message;
  // The clock counts down, so this compares the time that is left: a course of 60 s must end with
  // at least 15 s on it.
  EXPECT_GE(level().currentTime(), 0.25f * levelTime) << "of " << levelTime << " s";
  EXPECT_EQ(keys::TotalEarnig.read(store()), component<StuntCourse>("Course").course()->getComponent<StuntCourseInfo>()->Reward);
}

// Runs while gtest registers the tests, before a fixture or engine exists, so it can use nothing
// but the two counts.
std::vector<CourseCase> everyCourse() {
  std::vector<CourseCase> cases;
  for (int environment = 0; environment < kStuntEnvironmentCount; ++environment) {
    for (int course = 0; course < kStuntCourseCount; ++course) cases.push_back({environment, course});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Generated, EveryCourse, ::testing::ValuesIn(everyCourse()), [](const auto& instance) {
  // Environment name and course number together keep the test names unique, which gtest requires.
  return std::string(stuntEnvironment(instance.param.environment).name) + std::to_string(instance.param.course);
});

}  // namespace
}  // namespace busline::test
