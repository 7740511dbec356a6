/*
 * Shows one list of scene objects and hides another in a single call.
 */
#include "menus/object_switch.h"

#include "platform/registry.h"
#include "state/scene_chores.h"

namespace busline {

void ObjectSwitch::describe(ClassBuilder<ObjectSwitch>& c) {
  c.field("show", &ObjectSwitch::show).field("hide", &ObjectSwitch::hide).method("Switch", &ObjectSwitch::Switch);
}

void ObjectSwitch::Switch() {
  for (const auto& object : show) setShown(object, true);
  // Runs second, so an object that stands in both lists ends up hidden.
  for (const auto& object : hide) setShown(object, false);
}

}  // namespace busline
