/*
 * Moves from the environment choice to the next or previous scene. The chosen index goes into a
 * static before the load is requested, so it does not depend on this component staying alive.
 */
#include "menus/environment_handler.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "state/statics.h"

namespace busline {

void EnvironmentHandler::describe(ClassBuilder<EnvironmentHandler>& c) {
  c.method("EnvironmentButtonClicked", &EnvironmentHandler::EnvironmentButtonClicked)
      .method("BackButtonClicked", &EnvironmentHandler::BackButtonClicked);
}

void EnvironmentHandler::EnvironmentButtonClicked(int index) {
  GameConstantsStatics::enviormentNo = index;
  engine().scenes().load("BusSelection");
}

void EnvironmentHandler::BackButtonClicked() { engine().scenes().load("MainMenu"); }

}  // namespace busline
