/*
 * Halts and restarts traffic cars by switching their WheelRotation components off and on from
 * trigger events. A tagged collider entering one car's zone halts that car and records it in a
 * static that all cars share, which the button handler later reads to find the path to show.
 * CarsStop drives the same wheel switches, but on every TrafficStop in the scene at once.
 */
#include "city/traffic_stop.h"

#include "city/scene_helpers.h"
#include "city/wheel_rotation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace busline {

// One slot for all instances: each entry overwrites it, so the button acts on the latest car
// whichever instance handles the press.
Ref<GameObject> TrafficStop::TrafficCar;

void TrafficStop::describe(ClassBuilder<TrafficStop>& c) {
  c.field("stopcarButton", &TrafficStop::stopcarButton)
      .field("stopcarbuttonimage", &TrafficStop::stopcarbuttonimage)
      .field("parkingpath", &TrafficStop::parkingpath)
      .field("car", &TrafficStop::car)
      .method("StopCarClicked", &TrafficStop::StopCarClicked)
      .method("WheelRotationFalse", &TrafficStop::WheelRotationFalse)
      .method("WheelRotationTrue", &TrafficStop::WheelRotationTrue);
}

void TrafficStop::setWheels(bool turning) {
  // With no car assigned, or no WheelRotation on it, the switch does nothing.
  if (!car) return;
  if (auto* wheels = car->getComponent<WheelRotation>()) wheels->setEnabled(turning);
}

void TrafficStop::WheelRotationFalse() { setWheels(false); }
void TrafficStop::WheelRotationTrue() { setWheels(true); }

void TrafficStop::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  gameLog("traffice is stop by car");
  setShown(stopcarButton, true);
  TrafficCar = &gameObject();
  // Replaces whatever the scene put in the field, and must come before WheelRotationFalse(), which
  // acts on `car`.
  car = &gameObject();
  WheelRotationFalse();
}

void TrafficStop::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("sitcar")) return;
  setShown(stopcarButton, false);
  WheelRotationTrue();
  // The button image was disabled when the path was opened by the button, so it is enabled again
  // only if this instance's path is showing.
  if (isShown(parkingpath)) {
    setShown(parkingpath, false);
    if (stopcarbuttonimage) stopcarbuttonimage->setEnabled(true);
  }
}

void TrafficStop::StopCarClicked() {
  gameLog("Working");
  if (TrafficCar) {
    // Only the first child is activated; a car without this parent object, or with an empty one,
    // shows no path and the rest of the press still runs.
    if (GameObject* parent = TrafficCar->findChild("parking pathParent"); parent && parent->childCount() > 0)
      parent->child(0)->setActive(true);
  }
  setShown(stopcarButton, false);
  if (stopcarbuttonimage) stopcarbuttonimage->setEnabled(false);
  // Found by class name and called by method name, so both strings must match what that component
  // registers.
  if (Component* exit = findComponentByClass(scene(), "ExitCarScript")) callMethod(*exit, "ExitCarClicked", Value());
}

void CarsStop::describe(ClassBuilder<CarsStop>& /*c*/) {}

void CarsStop::switchAll(bool turning) {
  for (TrafficStop* stop : scene().findObjectsOfType<TrafficStop>()) {
    if (turning)
      stop->WheelRotationTrue();
    else
      stop->WheelRotationFalse();
  }
}

void CarsStop::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("trafficstop")) return;
  gameLog("cars stop");
  gameLog("traffic stop");
  switchAll(false);
}

void CarsStop::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("trafficstop")) return;
  switchAll(true);
}

}  // namespace busline
