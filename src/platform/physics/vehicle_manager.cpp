/*
 * Keeps one vehicle of a group driven. At start the list is rebuilt from the group's children and
 * a choice is read from the store or the field. SelectVehicle then switches every listed vehicle
 * off, switches the chosen one on and points the camera at it. `defaultVehicle` doubles as the
 * current index.
 */
#include "platform/physics/vehicle_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_input.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace busline {

void VehicleManager::describe(ClassBuilder<VehicleManager>& c) {
  c.field("vehicles", &VehicleManager::vehicles)
      .field("defaultVehicle", &VehicleManager::defaultVehicle)
      .field("followCamera", &VehicleManager::followCamera)
      .field("choiceKey", &VehicleManager::choiceKey)
      .method("SelectVehicle", &VehicleManager::SelectVehicle);
}

VehicleController* VehicleManager::currentVehicle() const {
  if (defaultVehicle < 0 || defaultVehicle >= static_cast<int>(vehicles.size())) return nullptr;
  return vehicles[static_cast<size_t>(defaultVehicle)].get();
}

// Tries the tag first, then an object of that name. If neither exists, the list from the scene is
// kept.
void VehicleManager::fillFromGroup() {
  Scene& s = scene();
  GameObject* group = s.findWithTag(kGroupTag);
  if (!group) group = s.find(kGroupTag);
  if (!group) {
    spdlog::warn("{}: VehicleManager: no object tagged \"{}\" holds the vehicles", gameObject().path(), kGroupTag);
    return;
  }
  vehicles.clear();
  for (size_t i = 0; i < group->childCount(); ++i) {
    GameObject* child = group->child(i);
    if (auto* controller = child->getComponent<VehicleController>()) {
      vehicles.emplace_back(controller);
    } else {
      // A child left out shifts the indexes after it: if the second of three has no controller,
      // the third becomes index 1.
      spdlog::warn("{}: VehicleManager: {} has no VehicleController; left out", gameObject().path(), child->path());
    }
  }
}

namespace {

// Controller and input are switched together, so a parked vehicle's input component does not go on
// reading the keys.
void setDriving(VehicleController& vehicle, bool on) {
  vehicle.setEnabled(on);
  if (auto* input = vehicle.gameObject().getComponent<VehicleInput>()) input->setEnabled(on);
}

}  // namespace

void VehicleManager::SelectVehicle(int index) {
  const int count = static_cast<int>(vehicles.size());
  if (count == 0) {
    spdlog::warn("{}: VehicleManager: no vehicles to choose from", gameObject().path());
    return;
  }
  if (index < 0 || index >= count) {
    // With three vehicles, index 7 becomes 2 and -1 becomes 0.
    const int clamped = std::clamp(index, 0, count - 1);
    spdlog::warn("{}: VehicleManager: vehicle {} is not among the {} vehicles; taking {}", gameObject().path(),
                 index, count, clamped);
    index = clamped;
  }
  defaultVehicle = index;
  // All go off first, the chosen one included, so no earlier choice stays driven. Their objects
  // remain active.
  for (const Ref<VehicleController>& v : vehicles) {
    if (v) setDriving(*v, false);
  }
  VehicleController* chosen = currentVehicle();
  if (!chosen) return;
  chosen->gameObject().setActive(true);
  setDriving(*chosen, true);
  if (!followCamera) followCamera = scene().findObjectOfType<FollowCamera>();
  if (followCamera) followCamera->target = &chosen->gameObject();
}

void VehicleManager::start() {
  fillFromGroup();
  // Stored choices count from 1: a stored 3 selects index 2, and a missing entry selects index 0.
  // The list must be filled first, since the index is checked against it.
  SelectVehicle(choiceKey.empty() ? defaultVehicle : store().getInt(choiceKey, 1) - 1);
}

}  // namespace busline
