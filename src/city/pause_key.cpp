/*
 * Maps the back key to the pause menu's own button handlers, so key and buttons have the same
 * effect.
 */
#include "city/pause_key.h"

#include "city/gameplay_script.h"
#include "city/pause_menu_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace busline {

void PauseKey::describe(ClassBuilder<PauseKey>& c) { c.field("pauseButton", &PauseKey::pauseButton); }

void PauseKey::update() {
  if (!engine().input().backKeyWentDown()) return;
  auto* menu = gameObject().getComponent<PauseMenuScript>();
  if (!menu) return;
  // Tested before the conditions for opening, so an open dialog can be closed even while the pause
  // button is hidden.
  if (PauseMenuScript::isGamePaused) {
    menu->ResumeButtonClicked();
    return;
  }
  const bool playing = GameplayScript::isGameStarted && !GameplayScript::isGameComplete;
  // An unbound pauseButton does not block the key.
  const bool pauseOffered = !pauseButton || pauseButton->activeInHierarchy();
  if (playing && pauseOffered) menu->PauseButtonClicked();
}

}  // namespace busline
