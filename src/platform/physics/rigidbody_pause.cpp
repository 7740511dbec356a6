/*
 * Compares the flag with `holding_` at each fixed step and acts only when they differ, so a
 * successful hold runs once and is matched by one release. A flag set and cleared again between
 * two fixed steps has no effect.
 */
#include "platform/physics/rigidbody_pause.h"

#include "platform/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"

namespace busline {

void RigidbodyPause::describe(ClassBuilder<RigidbodyPause>& c) { c.field("pause", &RigidbodyPause::pause); }

void RigidbodyPause::fixedUpdate() {
  if (pause && !holding_) hold();
  if (!pause && holding_) release();
}

void RigidbodyPause::hold() {
  RigidBody* body = gameObject().getComponent<RigidBody>();
  // `holding_` stays false here, so the next fixed step tries again while the flag is set.
  if (!body) return;
  savedVelocity_ = body->velocity();
  savedAngularVelocity_ = body->angularVelocity();
  body->setIsKinematic(true);
  if (auto* vehicle = gameObject().getComponent<VehicleController>()) vehicle->setWheelsEnabled(false);
  holding_ = true;
}

void RigidbodyPause::release() {
  holding_ = false;
  RigidBody* body = gameObject().getComponent<RigidBody>();
  if (!body) return;
  // Must come before the velocities are given back: a kinematic body does not respond to forces.
  body->setIsKinematic(false);
  if (auto* vehicle = gameObject().getComponent<VehicleController>()) vehicle->setWheelsEnabled(true);
  body->addForce(savedVelocity_, ForceMode::VelocityChange);
  body->addTorque(savedAngularVelocity_, ForceMode::VelocityChange);
}

}  // namespace busline
