/*
 * Finds the driven vehicle's fall script, keeps a reference to it, and rewrites the text only when
 * the count changes.
 */
#include "stunt/lives_text.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/registry.h"
#include "platform/ui/text.h"
#include "stunt/stunt_fail_script.h"
#include "stunt/stunt_scene.h"

namespace busline {

void LivesText::describe(ClassBuilder<LivesText>& /*c*/) {}

void LivesText::update() {
  if (!lives_) {
    VehicleController* vehicle = drivenVehicle(scene());
    if (vehicle) lives_ = vehicle->gameObject().getComponent<StuntFailScript>();
  }
  StuntFailScript* fail = lives_.get();
  auto* text = gameObject().getComponent<Text>();
  if (!fail || !text) return;
  // A count below zero shows as 0, so it never equals the initial shown_ of -1 and the first count
  // found is written.
  const int left = std::max(fail->Playerhealth, 0);
  if (left == shown_) return;
  shown_ = left;
  text->showKey("stunt.lives", {{"lives", std::to_string(left)}});
}

}  // namespace busline
