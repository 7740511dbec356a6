// A quit request (the game's Quit, a signal in a headless run) ends a script
// in the frame it comes, even inside a command that runs many frames.

#include <gtest/gtest.h>

#include "app/modules.h"
#include "city/gameplay_script.h"
#include "city_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/routine.h"
#include "platform/scheduler.h"
#include "platform/time.h"
#include "scenario/scenario.h"

namespace busline::test {
namespace {

Routine quitAfter(Device* device, float realSeconds) {
  co_await waitRealSeconds(realSeconds);
  device->quit();
}

struct QuitCase {
  const char* name;
  const char* level;
  const char* exitButton;  // tapped first to get out on foot, or ""
  bool rolling;            // the bus is set rolling first, so that `brake` has work to do
  const char* script;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.script; }

// A fresh engine for each case: nothing takes a quit request back.
class QuitRequest : public CityFixture, public ::testing::WithParamInterface<QuitCase> {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    registerScenarioCommands();
  }
};

TEST_P(QuitRequest, EndsTheCommandInTheFrameItComes) {
  const QuitCase& c = GetParam();
  playLevel(c.level, 10);
  if (*c.exitButton) tap(c.exitButton);
  if (c.rolling) {
    GameObject& bus = at("Cars/#9");
    bus.getComponent<RigidBody>()->setVelocity(bus.forward() * 15.0f);
  }
  constexpr float kQuitAfter = 0.5f;
  engine_.scheduler().start(component<GameplayScript>("GameManager"), quitAfter(&engine_.device(), kQuitAfter));

  Scenario scenario;
  scenario.file = "quit.scn";
  ASSERT_FALSE(parseScenario(c.script, scenario));
  const double start = engine_.time().unscaledTime();
  const ScenarioResult result = runScenario(engine_, scenario, kFrame);
  const double ran = engine_.time().unscaledTime() - start;

  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(result.quitIn.rfind("quit.scn:1: ", 0), 0u) << "quitIn: " << result.quitIn;
  EXPECT_LT(ran, kQuitAfter + 3 * kFrame) << c.script;
}

std::string commandName(const ::testing::TestParamInfo<QuitCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Commands, QuitRequest,
    ::testing::Values(QuitCase{"DriveTo", "Level1", "", false, "drive to FinalStop timeout 600\n"},
                      QuitCase{"Brake", "Level1", "", true, "brake timeout 600\n"},
                      QuitCase{"WaitUntilActive", "Level1", "", false, "wait until active NoSuchThing timeout 600\n"},
                      QuitCase{"WaitUntilStore", "Level1", "", false, "wait until store NeverStored int 1 timeout 600\n"},
                      QuitCase{"WalkTo", "Level3", "Canvas/ExitBusButton", false, "walk to Checkpoint2 timeout 600\n"}),
    commandName);

}  // namespace
}  // namespace busline::test
