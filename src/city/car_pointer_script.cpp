/*
 * Picks a child of "Cars" by the stored bus number on the first enable, then moves and turns the
 * marker with it in update; with no bus found the marker stays put.
 */
#include "city/car_pointer_script.h"

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "state/progress_keys.h"

namespace busline {

void CarPointerScript::describe(ClassBuilder<CarPointerScript>& /*c*/) {}

void CarPointerScript::onEnable() {
  if (chosen_) return;
  chosen_ = true;
  CarsParent = scene().find("Cars");
  const int bus = keys::SelectedBus.read(store());
  // Bus numbers count from 1 and children from 0, so bus 3 is child(2); the test keeps 0 from
  // wrapping to a huge index.
  if (CarsParent && bus >= 1) SelectedCar = CarsParent->child(static_cast<size_t>(bus - 1));
}

void CarPointerScript::update() {
  if (!SelectedCar) return;
  const Vec3 bus = SelectedCar->position();
  GameObject& marker = gameObject();
  marker.setPosition({bus.x, marker.position().y, bus.z});
  marker.setEulerAngles({marker.eulerAngles().x, SelectedCar->eulerAngles().y, 90.0f});
}

}  // namespace busline
