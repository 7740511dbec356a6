/*
 * Tests the pause, complete and fail dialogs as a player meets them: which one takes a tap, what
 * each button does to time, sound and stored settings, and which scene it leads to. The fixture
 * loads no level by itself, so a test can first store the level, bus or control scheme that the
 * load or the buttons will use. The pause dialog is opened by its button on the canvas, the other
 * two by calling the level controller directly. Buttons that change scene need at least a frame
 * before the new scene is checked.
 */
#include "city/gameplay_script.h"
#include "city/pause_menu_script.h"
#include "city_fixture.h"
#include "platform/ads/analytics_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "state/progress_keys.h"

namespace busline::test {
namespace {

// Matches the whole name, number included, and says only that the event occurred, not how often.
bool eventLogged(const Store& store, const std::string& name) {
  for (const auto& event : readAnalyticsEvents(store)) {
    if (event.name == name) return true;
  }
  return false;
}

// Ends in a slash so that a button's name can be appended as it stands.
constexpr const char* kPausePanel = "Canvas/PauseMenu/PauseDialog/Panel/";

class LevelDialogs : public CityFixture {
 protected:
  void loadLevel1() { load("Level1"); }
  GameplayScript& level() { return component<GameplayScript>("GameManager"); }
  void openPause() {
    tap("Canvas/PauseButton");
    runFrames(1);
  }
  void pausePanelTap(const std::string& button) { tap(kPausePanel + button); }
};

// The doors button a stop shows lies under the dialogs: a tap where it shows
// lands on the dialog that is up, and the dialog is drawn over it.
TEST_F(LevelDialogs, TheDialogsCoverTheDoorsButton) {
  playLevel("Level1", 10);
  // Switched on by hand, as the bus has not reached a stop here.
  at("Canvas/DoorOpenButton1").setActive(true);
  runFrames(1);
  const Vec2 doors = component<RectTransform>("Canvas/DoorOpenButton1").screenCenter();
  UiSystem& ui = *uiSystem(engine_);
  // Asks for the element hit at the button's centre and whether it belongs to the dialog; hitting
  // nothing counts as not covered.
  auto under = [&](const char* dialog) {
    GameObject* hit = ui.elementAt(doors);
    return hit && hit->isDescendantOf(at(dialog));
  };
  openPause();
  EXPECT_TRUE(under("Canvas/PauseMenu/PauseDialog")) << "the pause dialog";
  // The pause dialog has to go first, so that the second check meets the fail dialog alone.
  pausePanelTap("ResumeButton");
  runFrames(1);
  level().ShowGameOver();
  runFrames(2);
  ASSERT_TRUE(shown("Canvas/GameFailDialog"));
  EXPECT_TRUE(under("Canvas/GameFailDialog")) << "the fail dialog";
}

struct TickCase {
  int controls;  // 0: never chosen
  bool buttonsTick;
  bool steeringTick;
};

class PauseTicks : public LevelDialogs, public ::testing::WithParamInterface<TickCase> {};

TEST_P(PauseTicks, ShowTheStoredScheme) {
  const TickCase c = GetParam();
  // For 0 the key stays unwritten, which is the state of a player who never chose: neither tick
  // may show.
  if (c.controls != 0) keys::Controls.write(store(), c.controls);
  loadLevel1();
  openPause();
  EXPECT_EQ(shown(std::string(kPausePanel) + "ButtonsTick"), c.buttonsTick);
  EXPECT_EQ(shown(std::string(kPausePanel) + "SteeringTick"), c.steeringTick);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PauseTicks,
                         ::testing::Values(TickCase{0, false, false}, TickCase{1, true, false}, TickCase{2, false, true}),
                         [](const auto& instance) { return "Controls" + std::to_string(instance.param.controls); });

TEST_F(LevelDialogs, PauseFreezesTheGameAndResumeBringsItBack) {
  loadLevel1();
  openPause();
  EXPECT_TRUE(shown("Canvas/PauseMenu/PauseDialog"));
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 0.0f);
  EXPECT_TRUE(PauseMenuScript::isGamePaused);
  EXPECT_TRUE(eventLogged(store(), "GamePaused0"));
  pausePanelTap("ResumeButton");
  EXPECT_FALSE(shown("Canvas/PauseMenu/PauseDialog"));
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
}

TEST_F(LevelDialogs, ResumeAfterTheLevelsOwnPauseRestoresTheSound) {
  loadLevel1();
  level().pausebuttonclicked();
  EXPECT_FLOAT_EQ(engine_.volume(), 0.0f);
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 0.0f);
  EXPECT_TRUE(shown("Canvas/PauseMenu/PauseDialog"));
  // This way of pausing stops time and mutes the sound but leaves the flag false, so Resume must
  // restore both without relying on it.
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
  pausePanelTap("ResumeButton");
  EXPECT_FLOAT_EQ(engine_.volume(), 1.0f);
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
}

TEST_F(LevelDialogs, SteeringOptionsSwitchTheLevelsOwnControlsAndAreStored) {
  loadLevel1();
  // Index 0 is the left button, 1 the right button and 2 the steering wheel. The reference holds
  // because the level is not loaded again in this test.
  const auto& controls = level().GameButtons;
  auto& pause = component<PauseMenuScript>("Canvas/PauseMenu");
  // The dialog's controls are the level controller's steering alternatives.
  EXPECT_EQ(pause.LeftButton.get(), controls[0].get());
  EXPECT_EQ(pause.RightButton.get(), controls[1].get());
  EXPECT_EQ(pause.Steering.get(), controls[2].get());

  openPause();
  // Stores scheme 2, which shows the wheel and hides both buttons; ButtonsOption below stores 1
  // and reverses that.
  pausePanelTap("SteeringOption");
  EXPECT_EQ(keys::Controls.read(store()), 2);
  EXPECT_TRUE(controls[2]->activeSelf());
  EXPECT_FALSE(controls[0]->activeSelf());
  EXPECT_FALSE(controls[1]->activeSelf());
  EXPECT_TRUE(shown(std::string(kPausePanel) + "SteeringTick"));
  EXPECT_FALSE(shown(std::string(kPausePanel) + "ButtonsTick"));

  pausePanelTap("ButtonsOption");
  EXPECT_EQ(keys::Controls.read(store()), 1);
  EXPECT_FALSE(controls[2]->activeSelf());
  EXPECT_TRUE(controls[0]->activeSelf());
  EXPECT_TRUE(controls[1]->activeSelf());
  EXPECT_TRUE(shown(std::string(kPausePanel) + "ButtonsTick"));
}

TEST_F(LevelDialogs, RestartPlaysTheSameLevelWithTheSameBusUnpaused) {
  keys::CurrentLevel.write(store(), 1);
  keys::SelectedBus.write(store(), 3);
  loadLevel1();
  openPause();
  pausePanelTap("RestartButton");
  runFrames(2);
  EXPECT_EQ(scene().name(), "Level1");
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
  EXPECT_FALSE(PauseMenuScript::isGamePaused);
  EXPECT_EQ(keys::CurrentLevel.read(store()), 1);
  // Children count from zero, so stored bus 3 is child 2.
  EXPECT_TRUE(shown("Cars/#2"));
}

TEST_F(LevelDialogs, HomeFromThePauseGoesToTheMainMenu) {
  keys::CurrentLevel.write(store(), 1);
  loadLevel1();
  openPause();
  pausePanelTap("HomeButton");
  runFrames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine_.volume(), 1.0f);
  EXPECT_TRUE(eventLogged(store(), "HomeButtonClicked1"));
}

TEST_F(LevelDialogs, NextOpensTheFollowingLevel) {
  keys::CurrentLevel.write(store(), 1);
  loadLevel1();
  level().ShowGameComplete();
  tap("Canvas/GameCompleteDialog/Panel/NextButton");
  // Next first raises the stored level from 1 to 2, then opens that level; the event below carries
  // the raised number.
  runFrames(1);
  EXPECT_EQ(scene().name(), "Level2");
  EXPECT_EQ(keys::CurrentLevel.read(store()), 2);
  EXPECT_TRUE(eventLogged(store(), "NextButton2"));
}

TEST_F(LevelDialogs, NextAfterTheLastLevelGoesHome) {
  // The scene is still Level1: the dialogs go by the stored number, so 30 here stands in for
  // playing the last level. Next stores 31, finds no level to open and goes to the main menu.
  keys::CurrentLevel.write(store(), 30);
  keys::totalLevels.write(store(), 30);
  loadLevel1();
  level().ShowGameComplete();
  EXPECT_EQ(keys::totalLevels.read(store()), 31);
  tap("Canvas/GameCompleteDialog/Panel/NextButton");
  runFrames(1);
  EXPECT_EQ(keys::CurrentLevel.read(store()), 31);
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_TRUE(eventLogged(store(), "NextButton31"));
}

TEST_F(LevelDialogs, CompleteDialogHomeLogsTheLevel) {
  keys::CurrentLevel.write(store(), 1);
  loadLevel1();
  level().ShowGameComplete();
  // Moved off 1 on purpose; otherwise the time scale check after Home would pass even if Home
  // reset nothing.
  engine_.time().setTimeScale(0.5f);
  tap("Canvas/GameCompleteDialog/Panel/HomeButton");
  runFrames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
  EXPECT_TRUE(eventLogged(store(), "HomeButtonClicked1"));
}

TEST_F(LevelDialogs, FailDialogRestartsOrGoesHomeWithoutAnEvent) {
  loadLevel1();
  level().ShowGameOver();
  tap("Canvas/GameFailDialog/Panel/RestartButton");
  runFrames(2);
  EXPECT_EQ(scene().name(), "Level1");
  // The restart must clear this flag, because a run ends only once and the second ShowGameOver
  // would otherwise open no dialog to tap.
  EXPECT_FALSE(GameplayScript::isGameComplete);
  level().ShowGameOver();
  tap("Canvas/GameFailDialog/Panel/HomeButton");
  runFrames(1);
  EXPECT_EQ(scene().name(), "MainMenu");
  // rfind from position 0 can match only at the start of the name, so this rules out the event
  // whatever number follows it.
  for (const auto& event : readAnalyticsEvents(store())) EXPECT_EQ(event.name.rfind("HomeButtonClicked", 0), std::string::npos);
}

}  // namespace
}  // namespace busline::test
