/*
 * Opens the stunt garage from a button with a direct load, using the same scene constant as the
 * promotion handler in the menus module.
 */
#include "menus/stunt_mode_entrance.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "state/scene_chores.h"

namespace busline {

void StuntModeEntrance::describe(ClassBuilder<StuntModeEntrance>& c) {
  c.method("OpenStuntGarage", &StuntModeEntrance::OpenStuntGarage);
}

void StuntModeEntrance::OpenStuntGarage() {
  playButtonClick(scene());
  engine().scenes().load(kStuntGarageScene);
}

}  // namespace busline
