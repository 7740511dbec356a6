/*
 * Runs the buttons of the two end dialogs. Each handler plays the click, sets the time scale back
 * to 1 and then asks for a scene, so the next scene does not inherit a slowed or stopped clock.
 * Only the complete dialog's next button changes the stored level.
 */
#include "city/level_end_dialogs.h"

#include "city/scene_helpers.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/time.h"
#include "state/analytics.h"
#include "state/progress_keys.h"

namespace busline {

void GameCompleteScript::describe(ClassBuilder<GameCompleteScript>& c) {
  c.method("NextButtonClicked", &GameCompleteScript::NextButtonClicked)
      .method("HomeButtonClicked", &GameCompleteScript::HomeButtonClicked);
}

void GameCompleteScript::NextButtonClicked() {
  playButtonClick(scene());
  time().setTimeScale(1.0f);
  // The new number is stored before the scene is asked for. From level 29, 30 is stored and
  // "Level30" loads; from level 30, 31 is stored and the main menu opens.
  const int next = keys::CurrentLevel.read(store()) + 1;
  keys::CurrentLevel.write(store(), next);
  if (next <= kLastLevel) {
    engine().scenes().load("Level" + std::to_string(next));
  } else {
    engine().scenes().load("MainMenu");
  }
  Analytics::logEvent("NextButton", keys::totalLevels.read(store(), 0));
}

void GameCompleteScript::HomeButtonClicked() {
  playButtonClick(scene());
  time().setTimeScale(1.0f);
  engine().scenes().load("MainMenu");
  Analytics::logEvent("HomeButtonClicked", keys::CurrentLevel.read(store(), 0));
}

void GameFailScript::describe(ClassBuilder<GameFailScript>& c) {
  c.method("RestartButtonClicked", &GameFailScript::RestartButtonClicked)
      .method("HomeButtonClicked", &GameFailScript::HomeButtonClicked);
}

void GameFailScript::RestartButtonClicked() {
  time().setTimeScale(1.0f);
  playButtonClick(scene());
  // The stored level is left as it was.
  engine().scenes().reload();
}

void GameFailScript::HomeButtonClicked() {
  playButtonClick(scene());
  time().setTimeScale(1.0f);
  engine().scenes().load("MainMenu");
}

}  // namespace busline
