// The splash: 3 s of game time, touches or not, then the main menu.
#include "menu_scene_fixture.h"

#include "platform/input.h"

namespace busline::test {
namespace {

class SplashScreen : public MenuSceneTest {};

TEST_F(SplashScreen, OpensTheMainMenuAfterThreeSecondsWhateverIsTouched) {
  load("Splash");
  EXPECT_TRUE(engine->device().screenNeverSleeps());
  for (int i = 0; i < 5; ++i) {
    engine->input().addFingerEvent({1, FingerPhase::Down, {640.0f, 360.0f}});
    frame();
    engine->input().addFingerEvent({1, FingerPhase::Up, {640.0f, 360.0f}});
    runSeconds(0.5f);
  }
  runSeconds(0.4f);  // 2.9 s in
  EXPECT_EQ(sceneName(), "Splash");
  EXPECT_FALSE(engine->scenes().hasPendingChange());
  runSeconds(0.2f);
  EXPECT_TRUE(runUntilScene("MainMenu", 1.0f));
}

TEST_F(SplashScreen, WaitsInGameTime) {
  load("Splash");
  engine->time().setTimeScale(0.5f);
  runSeconds(2.9f);  // twice as long in real time, still short of 3 s of game time
  EXPECT_EQ(sceneName(), "Splash");
  engine->time().setTimeScale(1.0f);
}

}  // namespace
}  // namespace busline::test
