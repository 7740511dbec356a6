/*
 * Runs the main menu by swapping the button group with the exit dialog and by turning the other
 * buttons into scene loads or web addresses. The first start also schedules a delayed call that
 * ends a frame-rate measurement and turns the average into a stored graphics quality. Flags and
 * counters live in the store, so they carry over from one start of the menu to the next.
 */
#include "menus/main_menu_script_new.h"

#include "menus/frame_rate_counter.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "state/game_settings.h"
#include "state/progress_keys.h"
#include "state/scene_chores.h"

namespace busline {

// The delayed call in start() names its method by string, so that string and the name listed here
// have to stay the same.
void MainMenuScriptNew::describe(ClassBuilder<MainMenuScriptNew>& c) {
  c.field("MainMenuButtons", &MainMenuScriptNew::MainMenuButtons)
      .field("RateUsDialog", &MainMenuScriptNew::RateUsDialog)
      .field("ExitDialog", &MainMenuScriptNew::ExitDialog)
      .field("fpschecker", &MainMenuScriptNew::fpschecker)
      .method("PlayButtonClicked", &MainMenuScriptNew::PlayButtonClicked)
      .method("ShowExitDialog", &MainMenuScriptNew::ShowExitDialog)
      .method("QuitButtonClicked", &MainMenuScriptNew::QuitButtonClicked)
      .method("YesButtonClicked", &MainMenuScriptNew::YesButtonClicked)
      .method("NoButtonClicked", &MainMenuScriptNew::NoButtonClicked)
      .method("LaterButtonClicked", &MainMenuScriptNew::LaterButtonClicked)
      .method("LikeButtonClicked", &MainMenuScriptNew::LikeButtonClicked)
      .method("NewGameButtonClicked", &MainMenuScriptNew::NewGameButtonClicked)
      .method("MoreAppsButtonClicked", &MainMenuScriptNew::MoreAppsButtonClicked)
      .method("PrivacyButtonClicked", &MainMenuScriptNew::PrivacyButtonClicked)
      .method("HideFpsChecker", &MainMenuScriptNew::HideFpsChecker);
}

void MainMenuScriptNew::start() {
  time().setTimeScale(1.0f);
  // The flag is set when the check is scheduled, not when it ends, so later starts of the menu do
  // not schedule it again.
  if (keys::FPCheck.read(store()) == 0) {
    invoke("HideFpsChecker", kFrameRateCheckSeconds);
    keys::FPCheck.write(store(), 1);
  }
  setShown(ExitDialog, false);
  setShown(MainMenuButtons, true);
  // Adds one for each start of this menu, not for each launch of the game: coming back from
  // another scene counts too.
  keys::ShowRateDialog.write(store(), keys::ShowRateDialog.read(store()) + 1);
}

void MainMenuScriptNew::update() {
  // Back only opens the dialog and does not close it; with the dialog already up, the same two
  // objects are set to the same state again.
  if (engine().input().backKeyWentDown()) ShowExitDialog();
}

void MainMenuScriptNew::click() { playButtonClick(scene()); }

void MainMenuScriptNew::PlayButtonClicked() {
  click();
  engine().scenes().load("ModeSelection");
}

void MainMenuScriptNew::ShowExitDialog() {
  click();
  setShown(MainMenuButtons, false);
  setShown(ExitDialog, true);
}

void MainMenuScriptNew::QuitButtonClicked() {
  click();
  ShowExitDialog();
}

void MainMenuScriptNew::YesButtonClicked() {
  click();
  engine().device().quit();
}

// Undoes exactly the two changes of ShowExitDialog, so an object hidden there has to be shown
// again here.
void MainMenuScriptNew::NoButtonClicked() {
  click();
  setShown(MainMenuButtons, true);
  setShown(ExitDialog, false);
}

void MainMenuScriptNew::LaterButtonClicked() {
  click();
  setShown(RateUsDialog, false);
  setShown(MainMenuButtons, true);
}

void MainMenuScriptNew::LikeButtonClicked() {
  // Recorded first, so it holds even when the store page cannot be opened.
  keys::AlreadyRated.write(store(), 1);
  click();
  engine().device().openUrl(gameSettings().storePage);
}

void MainMenuScriptNew::NewGameButtonClicked() {
  click();
  engine().device().openUrl(gameSettings().makerPage);
}

void MainMenuScriptNew::MoreAppsButtonClicked() {
  click();
  engine().device().openUrl(gameSettings().makerPage);
}

void MainMenuScriptNew::PrivacyButtonClicked() {
  click();
  engine().device().openUrl(gameSettings().privacyPolicy);
}

// The average is read before the object carrying the counter is hidden, so the choice does not
// depend on what hiding does to the counter.
void MainMenuScriptNew::HideFpsChecker() {
  chooseGraphicsQuality();
  setShown(fpschecker, false);
}

// The first run's measurement picks the graphics quality the player starts
// with; a choice already made in the settings is kept.
void MainMenuScriptNew::chooseGraphicsQuality() {
  // A stored 0 is a choice like any higher number and is kept; only a negative value means that
  // nothing has been chosen yet.
  if (keys::GraphicsQuality.read(store()) >= 0) return;
  GameObject* checker = fpschecker.get();
  FrameRateCounter* counter = checker ? checker->getComponent<FrameRateCounter>() : nullptr;
  // Without a counter, or with an average of 0 or less, nothing is written: the key stays negative
  // and the quality counts as not chosen.
  if (!counter || counter->averageFramesPerSecond() <= 0.0f) return;
  keys::GraphicsQuality.write(store(), FrameRateCounter::graphicsQualityFor(counter->averageFramesPerSecond()));
}

}  // namespace busline
