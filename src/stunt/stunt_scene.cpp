/*
 * Looks up the driven vehicle, level controller and main camera on each call and keeps nothing, so
 * a change of vehicle is picked up at once. A lookup that finds nothing returns null, and the
 * setters then do nothing.
 */
#include "stunt/stunt_scene.h"

#include "city/gameplay_script.h"
#include "platform/object.h"
#include "platform/physics/follow_camera.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/physics/vehicle_manager.h"
#include "platform/render/render_components.h"
#include "platform/scene.h"
#include "stunt/tyre_grip.h"

namespace busline {

VehicleController* drivenVehicle(Scene& scene) {
  auto* manager = scene.findObjectOfType<VehicleManager>();
  return manager ? manager->currentVehicle() : nullptr;
}

// The body has to sit on the same object as the VehicleController; children are not searched here.
RigidBody* drivenBody(Scene& scene) {
  VehicleController* vehicle = drivenVehicle(scene);
  return vehicle ? vehicle->gameObject().getComponent<RigidBody>() : nullptr;
}

void setDrivenDrag(Scene& scene, float drag) {
  if (RigidBody* body = drivenBody(scene)) body->setDrag(drag);
}

void setGripAssist(Scene& scene, bool enabled) {
  VehicleController* vehicle = drivenVehicle(scene);
  if (!vehicle) return;
  // Switches HandleTyreGrip only; a HandleTyreGrip1 on the vehicle keeps running.
  if (auto* grip = vehicle->gameObject().getComponent<HandleTyreGrip>()) grip->setEnabled(enabled);
}

GameplayScript* levelController(Scene& scene) {
  // The live instance comes first, which also saves a search of the scene.
  if (GameplayScript* live = GameplayScript::instance.get()) return live;
  return scene.findObjectOfType<GameplayScript>();
}

Camera* mainCamera(Scene& scene) {
  GameObject* object = scene.findWithTag("MainCamera");
  return object ? object->getComponent<Camera>() : nullptr;
}

FollowCamera* mainFollowCamera(Scene& scene) {
  GameObject* object = scene.findWithTag("MainCamera");
  return object ? object->getComponent<FollowCamera>() : nullptr;
}

}  // namespace busline
