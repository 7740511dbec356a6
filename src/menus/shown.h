#pragma once
// Showing and hiding a scene-bound object that may be unbound: an absent
// optional object is skipped, as every screen of the game expects.

#include "platform/object.h"
#include "platform/ref.h"

namespace busline::menus {

inline void setShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace busline::menus
