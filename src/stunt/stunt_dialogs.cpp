/*
 * Handles the dialog buttons by first undoing the pause state in leavePlay() and then loading a
 * scene. Volume, pause flag and time scale are not tied to one scene here, so they are reset
 * before each load.
 */
#include "stunt/stunt_dialogs.h"

#include "city/pause_menu_script.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "state/scene_chores.h"
#include "stunt/stunt_progress.h"

namespace busline {

void StuntLevelDialogs::describe(ClassBuilder<StuntLevelDialogs>& c) {
  c.method("NextButtonClicked", &StuntLevelDialogs::NextButtonClicked)
      .method("HomeButtonClicked", &StuntLevelDialogs::HomeButtonClicked)
      .method("RestartButtonClicked", &StuntLevelDialogs::RestartButtonClicked);
}

void StuntLevelDialogs::leavePlay() {
  playButtonClick(scene());
  engine().setVolume(1.0f);
  PauseMenuScript::isGamePaused = false;
  time().setTimeScale(1.0f);
}

void StuntLevelDialogs::NextButtonClicked() {
  leavePlay();
  const int environment = readStuntChoice(store()).environment;
  // The call stores the next course as well as reporting whether there is one, so it has to run
  // before the play scene reads the choice.
  engine().scenes().load(chooseNextStuntCourse(store(), environment) ? kPlayScene : kGarageScene);
}

void StuntLevelDialogs::HomeButtonClicked() {
  leavePlay();
  engine().scenes().load(kGarageScene);
}

void StuntLevelDialogs::RestartButtonClicked() {
  leavePlay();
  // The stored choice is untouched, so the reopened scene builds the same course.
  engine().scenes().reload();
}

}  // namespace busline
