/*
 * Keeps the screen awake and, from a coroutine that waits out the splash time, starts loading the
 * main menu in the background.
 */
#include "menus/splash_controller.h"

#include "platform/engine.h"
#include "platform/registry.h"

namespace busline {

void SplashController::describe(ClassBuilder<SplashController>& /*c*/) {}

void SplashController::start() {
  engine().device().setScreenNeverSleeps(true);
  startRoutine(openMainMenuLater());
}

Routine SplashController::openMainMenuLater() {
  co_await waitSeconds(kSplashSeconds);
  engine().scenes().loadAsync("MainMenu");
}

}  // namespace busline
