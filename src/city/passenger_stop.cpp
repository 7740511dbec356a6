/*
 * Runs the stop sequence common to both kinds of stop. The trigger callbacks record whether the
 * bus is in the bay, and update fills the ring from that and then locks the buses in. From there
 * update waits for the class's passenger count to reach 1 before it ends the stop. Derived classes
 * supply the counter and the steps after lock-in and at the end.
 */
#include "city/passenger_stop.h"

#include "city/scene_helpers.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace busline {

void PassengerStop::onEnable() {
  // A stop that is hidden and shown again keeps its progress; a second reset would lose a
  // passenger already counted.
  if (firstEnableDone_) return;
  firstEnableDone_ = true;
  takeBusesOfGroup();
  passengerCount() = 0;
  isPassengerIsInTheBus_ = false;
  isInParkingPosition_ = false;
  isReadyTostartParking_ = false;
}

// Every bus of the group, so that none drives off while passengers board,
// whichever of the ten is driven.
void PassengerStop::takeBusesOfGroup() {
  GameObject* group = scene().find("Cars");
  // Without a "Cars" group, Buses keeps what it already held.
  if (!group) return;
  Buses.clear();
  for (size_t i = 0; i < group->childCount(); ++i) Buses.emplace_back(group->child(i));
}

void PassengerStop::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  isInParkingPosition_ = true;
  if (parkingImage) setShown(&parkingImage->gameObject(), true);
}

void PassengerStop::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  isInParkingPosition_ = false;
  if (parkingImage) {
    // Leaving early discards the wait, so the next entry starts from an empty ring.
    parkingImage->setFillAmount(0.0f);
    setShown(&parkingImage->gameObject(), false);
  }
}

void PassengerStop::update() {
  if (isInParkingPosition_ && !isReadyTostartParking_) {
    // With no ring bound the fill counts as complete, so lock-in follows on the first update in
    // the bay.
    const float fill = parkingImage ? parkingImage->fillAmount() : kFillSeconds;
    if (fill < kFillSeconds) {
      // At 0.02 s a frame the ring takes about 50 frames to fill.
      parkingImage->setFillAmount(fill + time().deltaTime());
    } else {
      ActivateParking();
    }
  }
  if (passengerCount() == 1 && !isPassengerIsInTheBus_) DriveBusAgain();
}

void PassengerStop::ActivateParking() {
  if (parkingImage) parkingImage->setFillAmount(0.0f);
  // Keeps update from filling the ring and locking in again while the bus stands in the bay.
  isReadyTostartParking_ = true;
  placeBusesInBay();
  afterLockIn();
}

void PassengerStop::placeBusesInBay() {
  const Vec3 bay = gameObject().position();
  const Quat heading = gameObject().rotation();
  for (const auto& bus : Buses) {
    if (!bus) continue;
    // Each bus keeps its own height; only x and z come from the stop.
    bus->setPosition({bay.x, bus->position().y, bay.z});
    bus->setRotation(heading);
    if (auto* body = bus->getComponent<RigidBody>()) body->setIsKinematic(true);
  }
}

void PassengerStop::setBusesKinematic(bool kinematic) {
  for (const auto& bus : Buses) {
    if (!bus) continue;
    if (auto* body = bus->getComponent<RigidBody>()) body->setIsKinematic(kinematic);
  }
}

void PassengerStop::startPassengerWalk() {
  GameObject* characters = gameObject().findChild("Characters");
  GameObject* passenger = characters ? characters->child(0) : nullptr;
  if (!passenger) return;
  if (auto* animator = passenger->getComponent<Animator>()) animator->setBool("walk", true);
}

void PassengerStop::DriveBusAgain() {
  // Set before endStop because the count stays at 1, and update would otherwise end the stop
  // again.
  isPassengerIsInTheBus_ = true;
  endStop();
}

}  // namespace busline
