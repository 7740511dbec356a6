/*
 * Ties one vehicle in the physics world to its scene object. The fields and wheel components
 * become a definition, the world makes the vehicle from it in awake, and later calls reach it
 * through `vehicle_`. After that, fixedUpdate carries field edits over, afterPhysicsStep publishes
 * the speed and update places the wheel models. `vehicle_`, `built_` and `applied_` are set
 * together by a successful build and must go on describing the same vehicle. Without a physics
 * system, calls that need the world do nothing or return zero values.
 */
#include "platform/physics/vehicle_controller.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_wheel.h"
#include "platform/store.h"

namespace busline {

void VehicleController::describe(ClassBuilder<VehicleController>& c) {
  c.field("engineForce", &VehicleController::engineForce)
      .field("reverseForceScale", &VehicleController::reverseForceScale)
      .field("maxSpeedForward", &VehicleController::maxSpeedForward)
      .field("maxSpeedReverse", &VehicleController::maxSpeedReverse)
      .field("brakeForce", &VehicleController::brakeForce)
      .field("handbrakeForce", &VehicleController::handbrakeForce)
      .field("rollingResistance", &VehicleController::rollingResistance)
      .field("holdSpeed", &VehicleController::holdSpeed)
      .field("maxSteerAngle", &VehicleController::maxSteerAngle)
      .field("maxSteerAngleAtSpeed", &VehicleController::maxSteerAngleAtSpeed)
      .field("steerFadeSpeed", &VehicleController::steerFadeSpeed)
      .field("steerRate", &VehicleController::steerRate)
      .field("steerEaseTime", &VehicleController::steerEaseTime)
      .field("steerFullLockSpeed", &VehicleController::steerFullLockSpeed)
      .field("steerFadeExponent", &VehicleController::steerFadeExponent)
      .field("steerResponse", &VehicleController::steerResponse)
      .field("tyreGrip", &VehicleController::tyreGrip)
      .field("handbrakeGrip", &VehicleController::handbrakeGrip)
      .field("rollInfluence", &VehicleController::rollInfluence)
      .field("suspensionRestLength", &VehicleController::suspensionRestLength)
      .field("suspensionStiffness", &VehicleController::suspensionStiffness)
      .field("suspensionDampingCompression", &VehicleController::suspensionDampingCompression)
      .field("suspensionDampingRelaxation", &VehicleController::suspensionDampingRelaxation)
      .field("suspensionTravel", &VehicleController::suspensionTravel)
      .field("suspensionMaxForce", &VehicleController::suspensionMaxForce)
      .field("resetLift", &VehicleController::resetLift)
      .field("startIsResetPoint", &VehicleController::startIsResetPoint)
      .field("wheels", &VehicleController::wheels)
      .property<float>("speed", &VehicleController::forwardSpeed, &VehicleController::ignoreSpeed)
      .method("ResetVehicle", &VehicleController::resetVehicle);
}

RigidBody* VehicleController::rigidBody() const { return gameObject().getComponent<RigidBody>(); }

// The order found here becomes the wheel numbering: tuning() lists the wheel definitions in it and
// build() fills `built_` in it, so an index means the same wheel in both.
std::vector<VehicleWheel*> VehicleController::wheelComponents() const {
  std::vector<VehicleWheel*> found;
  // A list with entries is final. Null references in it are skipped, and a list of nothing but
  // nulls gives no wheels instead of falling through to the search below.
  if (!wheels.empty()) {
    for (const Ref<VehicleWheel>& w : wheels) {
      if (w) found.push_back(w.get());
    }
    return found;
  }
  // Every wheel under the vehicle, depth first in hierarchy order.
  std::vector<const GameObject*> stack{&gameObject()};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    for (VehicleWheel* w : o->getComponents<VehicleWheel>()) found.push_back(w);
    // Pushed last to first so that the first child is popped first: for children A and B the stack
    // takes B, then A, and everything under A is visited before B.
    for (size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
  }
  return found;
}

physics::VehicleDef VehicleController::tuning() const {
  physics::VehicleDef def = scalarTuning();
  const GameObject& self = gameObject();
  const Quat toVehicle = glm::inverse(self.rotation());
  for (const VehicleWheel* w : wheelComponents()) {
    physics::WheelDef wheel;
    // The world offset is turned into the vehicle's axes by rotation alone, so it stays in world
    // metres whatever the object's scale. For a vehicle yawed to face +x, a wheel 2 m ahead has
    // the world offset (2, 0, 0) and the connection (0, 0, 2).
    wheel.connection = toVehicle * (w->gameObject().position() - self.position());
    wheel.radius = w->radius;
    wheel.steered = w->steer;
    wheel.driven = w->drive;
    wheel.handbrake = w->handbrake;
    def.wheels.push_back(wheel);
  }
  return def;
}

// Separate from tuning() so that fixedUpdate() can gather the fields at each step without walking
// the hierarchy for wheels.
physics::VehicleDef VehicleController::scalarTuning() const {
  physics::VehicleDef def;
  def.suspension = {suspensionRestLength,         suspensionStiffness, suspensionDampingCompression,
                    suspensionDampingRelaxation, suspensionTravel,    suspensionMaxForce};
  def.engineForce = engineForce;
  def.reverseForceScale = reverseForceScale;
  def.maxForwardSpeed = maxSpeedForward;
  def.maxReverseSpeed = maxSpeedReverse;
  def.brakeForce = brakeForce;
  def.handbrakeForce = handbrakeForce;
  def.rollingResistance = rollingResistance;
  def.holdSpeed = holdSpeed;
  // The fields are in degrees and the definition in radians: the defaults 34.4 and 8.6 become
  // about 0.6 and 0.15.
  def.steerAngleAtRest = glm::radians(maxSteerAngle);
  def.steerAngleAtSpeed = glm::radians(maxSteerAngleAtSpeed);
  def.steerFadeSpeed = steerFadeSpeed;
  def.steerRate = steerRate;
  def.steerEaseTime = steerEaseTime;
  def.steerFullLockSpeed = steerFullLockSpeed;
  def.steerFadeExponent = steerFadeExponent;
  def.steerResponse = steerResponse;
  def.frictionSlip = tyreGrip;
  def.handbrakeSlip = handbrakeGrip;
  def.rollInfluence = rollInfluence;
  def.resetLift = resetLift;
  return def;
}

// Runs once, from awake(). Each early return comes before the component is registered and before
// `applied_` and `built_` are filled, so a failed build leaves no wheel models to move.
void VehicleController::build() {
  if (!system_) system_ = PhysicsSystem::of(engine());
  if (!system_) return;
  RigidBody* body = rigidBody();
  if (!body) {
    spdlog::error("{}: VehicleController needs a RigidBody on the same object", gameObject().path());
    return;
  }
  // The vehicle is created on the body's handle, so the body has to exist in the world first.
  if (!body->ensureBody()) return;
  const physics::VehicleDef def = tuning();
  try {
    vehicle_ = system_->world().createVehicle(body->handle(), def);
  } catch (const std::invalid_argument& e) {
    spdlog::error("{}: VehicleController: {}", gameObject().path(), e.what());
    return;
  }
  // The baseline for fixedUpdate(), which sends the tuning again only when the fields no longer
  // match it.
  applied_ = def;
  built_.clear();
  for (VehicleWheel* w : wheelComponents()) built_.emplace_back(w);
  system_->add(*this);
}

void VehicleController::awake() {
  build();
  // Taken even if the build failed. A later setResetPoint() replaces it, as there is a single
  // reset point.
  if (startIsResetPoint) setResetPoint(gameObject().position(), gameObject().rotation());
}

// Writes zero inputs straight to the world, because setInputs() drops its values while the
// controller is disabled. Without this the last throttle and steering would stay in force.
void VehicleController::onDisable() {
  // Parked: the brakes hold it once it stands.
  if (system_) system_->world().setVehicleInputs(vehicle_, physics::VehicleInputs{});
}

// Unregisters first, so the physics system no longer lists this component when its vehicle is
// destroyed.
void VehicleController::onDestroy() {
  if (!system_) return;
  system_->remove(*this);
  system_->world().destroyVehicle(vehicle_);
  vehicle_ = {};
}

bool VehicleController::isBuilt() const { return system_ && system_->world().alive(vehicle_); }

void VehicleController::setInputs(float steer, float throttle, float brake, float handbrake) {
  // A disabled controller is parked: it takes no inputs.
  if (system_ && enabled()) system_->world().setVehicleInputs(vehicle_, physics::VehicleInputs{steer, throttle, brake, handbrake});
}

physics::VehicleInputs VehicleController::inputs() const {
  return system_ ? system_->world().vehicleInputs(vehicle_) : physics::VehicleInputs{};
}

float VehicleController::forwardSpeed() const { return system_ ? system_->world().forwardSpeed(vehicle_) : 0.0f; }

void VehicleController::resetVehicle() {
  if (!isBuilt()) return;
  if (hasResetPoint_) {
    system_->world().resetVehicle(vehicle_, physics::Pose{resetPosition_, resetRotation_});
  } else {
    system_->world().resetVehicle(vehicle_);
  }
  // The object follows at once, so game code sees the vehicle where it now stands.
  if (RigidBody* body = rigidBody()) body->syncOutOfWorld();
}

void VehicleController::setResetPoint(const Vec3& position, const Quat& rotation) {
  hasResetPoint_ = true;
  resetPosition_ = position;
  resetRotation_ = rotation;
}

void VehicleController::setWheelsEnabled(bool enabled) {
  if (system_) system_->world().setWheelsEnabled(vehicle_, enabled);
}

bool VehicleController::wheelsEnabled() const { return system_ && system_->world().wheelsEnabled(vehicle_); }

int VehicleController::wheelCount() const { return system_ ? system_->world().wheelCount(vehicle_) : 0; }

// `wheel` counts in the order the wheels had when the vehicle was built, not in the order of a
// list edited since.
physics::WheelState VehicleController::wheelState(int wheel) const {
  return system_ ? system_->world().wheelState(vehicle_, wheel) : physics::WheelState{};
}

void VehicleController::fixedUpdate() {
  if (!isBuilt()) return;
  physics::PhysicsWorld& world = system_->world();
  // The speed limits go over at every step, ahead of the comparison below, so they do not depend
  // on the rest of the tuning being accepted.
  world.setSpeedLimits(vehicle_, maxSpeedForward, maxSpeedReverse);
  physics::VehicleDef def = scalarTuning();
  // scalarTuning() leaves the wheel list empty. Without this copy the definition would differ from
  // `applied_` at every step, and the tuning would be sent each time.
  def.wheels = applied_.wheels;  // the wheels stay as built
  if (def == applied_) return;
  // A refused definition is remembered like an accepted one, so the warning comes once per edit.
  // The next edit differs from it and is tried again.
  if (!world.setVehicleTuning(vehicle_, def)) {
    spdlog::warn("{}: VehicleController: tuning change not taken (unusable, or suspensionRestLength, "
                 "which is fixed once the vehicle is made)",
                 gameObject().path());
  }
  applied_ = def;  // asked once, not every step
}

void VehicleController::update() {
  // Each wheel model at its wheel's centre, rolled and steered.
  for (size_t i = 0; i < built_.size(); ++i) {
    VehicleWheel* w = built_[i].get();
    // Passing over a missing wheel or model, rather than removing it from `built_`, keeps `i` in
    // step with the world's wheel numbers.
    if (!w || !w->wheelTransform) continue;
    const physics::WheelState state = wheelState(static_cast<int>(i));
    w->wheelTransform->setPosition(state.pose.position);
    w->wheelTransform->setRotation(state.pose.rotation);
  }
}

// All vehicles share the one key, so a parked vehicle must not write here or it could replace the
// driven one's speed.
void VehicleController::afterPhysicsStep() {
  if (isDriven()) store().setFloat(kSpeedKey, forwardSpeed());
}

}  // namespace busline
