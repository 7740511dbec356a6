/*
 * Drives the pause dialog and the steering choice made in it. The button handlers set the shared
 * isGamePaused flag, while ShowPauseDailog and HidePauseDialog handle the dialog and the time
 * scale, so the two have to be kept in step. Restart and home leave the scene without hiding the
 * dialog and restore the running state themselves. The steering options update the ticks, the play
 * screen's controls and the stored choice together.
 */
#include "city/pause_menu_script.h"

#include "city/gameplay_script.h"
#include "city/scene_helpers.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "platform/scene.h"
#include "state/analytics.h"
#include "state/progress_keys.h"

namespace busline {

void PauseMenuScript::describe(ClassBuilder<PauseMenuScript>& c) {
  c.field("PauseDialog", &PauseMenuScript::PauseDialog)
      .field("buttonsTick", &PauseMenuScript::buttonsTick)
      .field("steeringTick", &PauseMenuScript::steeringTick)
      .field("LeftButton", &PauseMenuScript::LeftButton)
      .field("RightButton", &PauseMenuScript::RightButton)
      .field("Steering", &PauseMenuScript::Steering)
      .property<bool>("isGamePaused", &PauseMenuScript::pausedFlag, &PauseMenuScript::setPausedFlag)
      .method("PauseButtonClicked", &PauseMenuScript::PauseButtonClicked)
      .method("ResumeButtonClicked", &PauseMenuScript::ResumeButtonClicked)
      .method("RestartButtonClicked", &PauseMenuScript::RestartButtonClicked)
      .method("HomeButtonClicked", &PauseMenuScript::HomeButtonClicked)
      .method("ButtonsOptionClicked", &PauseMenuScript::ButtonsOptionClicked)
      .method("SteeringOptionClicked", &PauseMenuScript::SteeringOptionClicked)
      .method("ShowPauseDailog", &PauseMenuScript::ShowPauseDailog)
      .method("HidePauseDialog", &PauseMenuScript::HidePauseDialog);
}

void PauseMenuScript::start() {
  // The flag is static and outlives the scene, so each level start has to clear it.
  isGamePaused = false;
  const int controls = keys::Controls.read(store());
  // Only the ticks are set here, not the controls. Any stored value other than 1 or 2 leaves the
  // ticks as the scene has them.
  if (controls == 1) {
    setShown(buttonsTick, true);
    setShown(steeringTick, false);
  } else if (controls == 2) {
    setShown(steeringTick, true);
    setShown(buttonsTick, false);
  }
}

void PauseMenuScript::PauseButtonClicked() {
  playButtonClick(scene());
  // PauseKey reads this flag to decide whether the next key press resumes or pauses.
  isGamePaused = true;
  ShowPauseDailog();
}

void PauseMenuScript::ResumeButtonClicked() {
  playButtonClick(scene());
  engine().setVolume(1.0f);
  isGamePaused = false;
  HidePauseDialog();
}

void PauseMenuScript::RestartButtonClicked() {
  playButtonClick(scene());
  engine().setVolume(1.0f);
  isGamePaused = false;
  // HidePauseDialog is not called on this path, so the time scale of 0 set by the dialog must be
  // lifted here.
  time().setTimeScale(1.0f);
  engine().scenes().reload();
}

void PauseMenuScript::HomeButtonClicked() {
  playButtonClick(scene());
  engine().setVolume(1.0f);
  isGamePaused = false;
  time().setTimeScale(1.0f);
  engine().scenes().load("MainMenu");
  Analytics::logEvent("HomeButtonClicked", keys::CurrentLevel.read(store(), 0));
}

void PauseMenuScript::ButtonsOptionClicked() {
  playButtonClick(scene());
  setShown(steeringTick, false);
  setShown(buttonsTick, true);
  showSteering(true);
  // Uses the same codes that start and steeringSchemeFromStore read: 1 for buttons, 2 for the
  // wheel.
  keys::Controls.write(store(), 1);
}

void PauseMenuScript::SteeringOptionClicked() {
  playButtonClick(scene());
  setShown(steeringTick, true);
  setShown(buttonsTick, false);
  showSteering(false);
  keys::Controls.write(store(), 2);
}

// True shows the left and right buttons and hides the wheel; false does the reverse.
void PauseMenuScript::showSteering(bool buttons) {
  setShown(steeringControl(Steering, SteeringLayout::kWheel), !buttons);
  setShown(steeringControl(LeftButton, SteeringLayout::kLeftButton), buttons);
  setShown(steeringControl(RightButton, SteeringLayout::kRightButton), buttons);
}

// A control bound in the scene wins over the level controller's list. With no controller, or a
// list too short (entry 2 of a two-item list), the result is an empty reference.
Ref<GameObject> PauseMenuScript::steeringControl(const Ref<GameObject>& bound, size_t entry) const {
  if (bound.wasSet()) return bound;
  GameplayScript* level = GameplayScript::instance.get();
  if (!level || entry >= level->GameButtons.size()) return {};
  return level->GameButtons[entry];
}

void PauseMenuScript::ShowPauseDailog() {
  setShown(PauseDialog, true);
  time().setTimeScale(0.0f);
  Analytics::logEvent("GamePaused", keys::totalLevels.read(store(), 0));
}

// Leaves isGamePaused alone; ResumeButtonClicked clears it before calling this.
void PauseMenuScript::HidePauseDialog() {
  setShown(PauseDialog, false);
  time().setTimeScale(1.0f);
}

}  // namespace busline
