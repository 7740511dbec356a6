#include "menus/object_switch.h"

#include "menus/shown.h"
#include "platform/registry.h"

namespace busline {

void ObjectSwitch::describe(ClassBuilder<ObjectSwitch>& c) {
  c.field("show", &ObjectSwitch::show).field("hide", &ObjectSwitch::hide).method("Switch", &ObjectSwitch::Switch);
}

void ObjectSwitch::Switch() {
  for (const auto& object : show) menus::setShown(object, true);
  for (const auto& object : hide) menus::setShown(object, false);
}

}  // namespace busline
