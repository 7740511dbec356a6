/*
 * Handles a tagged sensor entering a checkpoint's trigger: it hides the guide path, records a pass
 * made in the route's direction and moves the vehicle's reset point here. The reset point moves
 * whichever way the bus came through; only the crossed flag depends on direction.
 */
#include "city/check_point_script.h"

#include "city/scene_helpers.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/registry.h"

namespace busline {

void CheckPointScript::describe(ClassBuilder<CheckPointScript>& c) {
  c.field("checkpointpath", &CheckPointScript::checkpointpath);
}

void CheckPointScript::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("checkpoint")) return;
  setShown(checkpointpath, false);
  // The flag is only ever set here, so a later pass the wrong way doesn't undo it.
  if (goesThroughTheRoutesWay(other)) crossed_ = true;
  becomeResetPointOf(other);
}

bool CheckPointScript::goesThroughTheRoutesWay(const Collider& sensor) const {
  const RigidBody* body = sensor.attachedRigidbody();
  // The sensor may be turned differently from the bus, so the heading comes from the rigid body it
  // is attached to when there is one.
  const GameObject& mover = body ? body->gameObject() : sensor.gameObject();
  // Positive means the headings differ by less than 90 degrees: 60 degrees apart gives 0.5 and
  // counts, 120 gives -0.5 and doesn't, and driving exactly across gives 0 and doesn't.
  return glm::dot(mover.forward(), gameObject().forward()) > 0.0f;
}

void CheckPointScript::becomeResetPointOf(const Collider& sensor) const {
  const RigidBody* body = sensor.attachedRigidbody();
  VehicleController* vehicle = body ? body->gameObject().getComponent<VehicleController>() : nullptr;
  if (!vehicle) return;
  const GameObject* point = gameObject().findChild("ResetPoint");
  if (!point) point = &gameObject();
  vehicle->setResetPoint(point->position(), point->rotation());
}

}  // namespace busline
