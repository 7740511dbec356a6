// Raycast vehicles on btRaycastVehicle: wheels, the drive model applied each
// step, the wheels' state and the upright reset.

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/drive_model.h"
#include "platform/physics/exact_ray.h"
#include "platform/physics/value_checks.h"

namespace busline::physics {
namespace {

// The wheels hang down (-y) from their connections and turn about -x, which
// makes a positive steering angle turn forward (+z) towards +x (right) and a
// positive spin roll the vehicle forwards.
const btVector3 kWheelDown(0.0f, -1.0f, 0.0f);
const btVector3 kWheelAxle(-1.0f, 0.0f, 0.0f);

// createVehicle hands this tuning to the vehicle and to addWheel, which copies the values into the
// wheel. setVehicleTuning later writes the same suspension values straight into the wheels, so a
// field added here may need adding there too.
btRaycastVehicle::btVehicleTuning tuningOf(const VehicleDef& def) {
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = def.suspension.stiffness;
  tuning.m_suspensionCompression = def.suspension.dampingCompression;
  tuning.m_suspensionDamping = def.suspension.dampingRelaxation;
  // Bullet takes the travel in centimetres and the definition holds metres: 0.3 becomes 30.
  tuning.m_maxSuspensionTravelCm = def.suspension.maxTravel * 100.0f;
  tuning.m_frictionSlip = def.frictionSlip;
  tuning.m_maxSuspensionForce = def.suspension.maxForce;
  return tuning;
}

// Height of the lowest wheel's bottom at full suspension rest, from the body origin (m).
float wheelBottom(const VehicleDef& def) {
  // Starting from 0 keeps the result at or below the origin. A wheel connected at y = -0.2 with
  // rest length 0.3 and radius 0.4 gives -0.2 - 0.3 - 0.4 = -0.9.
  float lowest = 0.0f;
  for (const WheelDef& w : def.wheels) {
    lowest = std::min(lowest, w.connection.y - def.suspension.restLength - w.radius);
  }
  return lowest;
}

// Heading of a pose about y, as a rotation; a vehicle on its nose keeps the
// heading its roof points to.
glm::quat uprightHeading(const glm::quat& rotation) {
  glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  forward.y = 0.0f;
  if (glm::length(forward) < 1e-3f) {
    forward = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    forward.y = 0.0f;
  }
  // atan2(x, z) measures from +z towards +x, so a forward of (1, 0, 0) gives a yaw of 90 degrees.
  // The second length test falls back to yaw 0 when neither axis has a usable horizontal part.
  const float yaw = glm::length(forward) < 1e-3f ? 0.0f : std::atan2(forward.x, forward.z);
  return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// Returns the first problem found, or an empty string when the definition passes. createVehicle
// throws the text while setVehicleTuning just returns false, so a new rule here affects both.
std::string validateVehicleDef(const VehicleDef& def) {
  if (def.wheels.empty()) return "wheels: a vehicle needs at least one wheel";
  for (const WheelDef& w : def.wheels) {
    if (!positive(w.radius)) return "wheels: every wheel needs a positive radius";
  }
  const SuspensionDef& s = def.suspension;
  if (!positive(s.restLength)) return "suspension.restLength must be positive";
  if (!positive(s.stiffness)) return "suspension.stiffness must be positive";
  if (!nonNegative(s.dampingCompression) || !nonNegative(s.dampingRelaxation)) {
    return "suspension damping must be 0 or more";
  }
  if (!positive(s.maxTravel)) return "suspension.maxTravel must be positive";
  if (!positive(s.maxForce)) return "suspension.maxForce must be positive";
  if (!nonNegative(def.engineForce)) return "engineForce must be 0 or more";
  if (!nonNegative(def.maxForwardSpeed) || !nonNegative(def.maxReverseSpeed)) return "speed limits must be 0 or more";
  if (!nonNegative(def.brakeForce) || !nonNegative(def.handbrakeForce)) return "brake forces must be 0 or more";
  if (!nonNegative(def.steerAngleAtRest) || !nonNegative(def.steerAngleAtSpeed)) {
    return "steering angles must be 0 or more";
  }
  if (!positive(def.steerRate)) return "steerRate must be positive";
  if (!nonNegative(def.steerEaseTime) || !nonNegative(def.steerFullLockSpeed)) {
    return "steerEaseTime and steerFullLockSpeed must be 0 or more";
  }
  if (!positive(def.steerFadeExponent) || !positive(def.steerResponse)) {
    return "steerFadeExponent and steerResponse must be positive";
  }
  if (!positive(def.frictionSlip)) return "frictionSlip must be positive";
  if (def.handbrakeSlip < 0.0f || def.handbrakeSlip > 1.0f) return "handbrakeSlip must be within 0..1";
  if (def.rollInfluence < 0.0f || def.rollInfluence > 1.0f) return "rollInfluence must be within 0..1";
  return {};
}

// Works out from the current flags whether Bullet should run the vehicle's action and touches the
// world only when that differs from inWorld. It can therefore be called after any change without
// adding the action twice. A body that is missing, kinematic or out of the world takes its vehicle
// out.
void PhysicsWorld::Impl::syncVehicleInWorld(VehicleData& v) {
  const BodyData* b = body(v.body);
  const bool wanted = v.wheelsEnabled && b && b->inWorld && !b->kinematic;
  if (wanted == v.inWorld) return;
  if (wanted) {
    world->addAction(v.vehicle.get());
  } else {
    world->removeAction(v.vehicle.get());
  }
  v.inWorld = wanted;
}

// The same check for changes on the body's side; a body that carries no vehicle is passed over.
void PhysicsWorld::Impl::syncVehicleOfBody(const BodyData& b) {
  if (VehicleData* v = vehicles.get(b.vehicle)) syncVehicleInWorld(*v);
}

namespace {

// Bullet works out the wheels' friction after the step has moved the body, so
// brakes alone let a parked vehicle slip down a slope a little every step.
// While parked on its wheels, the part of gravity along the ground is held
// before the step instead, as far as the tyres' grip allows.
void holdOnSlope(btRaycastVehicle& car, const VehicleDef& def, float mass, const btVector3& gravity) {
  // The contacts are those left by the wheels' last raycasts, as this runs before the new step.
  // Summing the normals and normalising averages the ground's direction over uneven contacts.
  btVector3 normal(0.0f, 0.0f, 0.0f);
  int grounded = 0;
  for (int i = 0; i < car.getNumWheels(); ++i) {
    const btWheelInfo::RaycastInfo& ray = car.getWheelInfo(i).m_raycastInfo;
    if (!ray.m_isInContact) continue;
    normal += ray.m_contactNormalWS;
    ++grounded;
  }
  // At least half the wheels must touch: two of four, and also two of three. The length test
  // catches normals that cancel out and could not be normalised.
  if (2 * grounded < car.getNumWheels() || normal.length2() < 1e-6f) return;
  normal.normalize();
  // Gravity is split into the part pressing into the ground and the rest, which points downhill.
  // On a 10 degree slope with gravity 9.81 these are about 9.66 and 1.70. Their ratio is the
  // slope's tangent, so a frictionSlip of 1 holds up to 45 degrees.
  const btScalar pressing = -gravity.dot(normal);
  if (pressing <= 0.0f) return;
  const btVector3 along = gravity + pressing * normal;
  if (along.length() > def.frictionSlip * pressing) return;  // too steep: it slides
  // Cancels just the downhill part, for the coming step; Bullet clears applied forces once the
  // step is done.
  car.getRigidBody()->applyCentralForce(-mass * along);
}

}  // namespace

// Turns the stored inputs into wheel settings. It must run before stepSimulation, because Bullet
// reads those settings when it runs the vehicle's action inside the step.
void PhysicsWorld::Impl::driveVehicles() {
  std::vector<WheelCommand> commands;
  vehicles.forEach([&](VehicleId, VehicleData& v) {
    if (!v.inWorld) return;
    // The dereference leans on inWorld, which syncVehicleInWorld sets only for a body that exists;
    // whatever destroys a body has to bring its vehicle out of the world first.
    const BodyData& b = *body(v.body);
    btRaycastVehicle& car = *v.vehicle;
    v.steering = nextSteering(v.def, v.steering, v.inputs.steer, kFixedStep);
    // The speed is signed, negative when rolling backwards. The limits come from the vehicle, not
    // its definition, so setSpeedLimits takes effect at the next step. The last value is the
    // weight in newtons: 1200 kg at 9.81 gives 11772.
    const DriveSituation situation{car.getRigidBody()->getLinearVelocity().dot(car.getForwardVector()),
                                   v.maxForward, v.maxReverse, b.mass * glm::length(gravity)};
    // The buffer is shared by the vehicles in turn, so it is resized and cleared to one fresh
    // command per wheel.
    commands.assign(v.def.wheels.size(), WheelCommand{});
    driveCommands(v.def, v.inputs, v.steering.value, situation, commands);
    const bool parked = std::abs(v.inputs.throttle) < 0.01f && std::abs(situation.forwardSpeed) < v.def.holdSpeed;
    if (parked) holdOnSlope(car, v.def, b.mass, toBt(gravity));
    for (int i = 0; i < car.getNumWheels(); ++i) {
      const WheelCommand& command = commands[static_cast<std::size_t>(i)];
      // Bullet looks at a wheel's brake only while its engine force is exactly zero; any other
      // engine force makes it ignore the brake set below.
      car.applyEngineForce(command.engineForce, i);
      // Bullet's brake is the largest impulse a wheel may give in a step.
      car.setBrake(command.brakeForce * kFixedStep, i);
      car.setSteeringValue(command.steerAngle, i);
      // Grip is written anew each step, so the value given through the tuning lasts only until the
      // first drive, and setVehicleTuning has no need to copy it into the wheels.
      car.getWheelInfo(i).m_frictionSlip = command.frictionSlip;
    }
  });
}

// --- PhysicsWorld: vehicles -----------------------------------------------------------

VehicleId PhysicsWorld::createVehicle(BodyId chassis, const VehicleDef& def) {
  // All checks come before anything is built or changed, so a throw here leaves the body and the
  // world as they were.
  if (std::string problem = validateVehicleDef(def); !problem.empty()) throw std::invalid_argument(problem);
  BodyData* b = impl_->body(chassis);
  if (!b) throw std::invalid_argument("the vehicle's chassis body no longer exists");
  if (impl_->vehicles.get(b->vehicle)) throw std::invalid_argument("the chassis already carries a vehicle");

  VehicleData data;
  data.body = chassis;
  data.def = def;
  data.maxForward = def.maxForwardSpeed;
  data.maxReverse = def.maxReverseSpeed;
  // The Bullet vehicle keeps a plain pointer to the raycaster, so VehicleData declares the
  // raycaster first and thereby destroys it last. The slot passed in is the number that user index
  // 3 carries on the chassis body's objects.
  data.raycaster = std::make_unique<SolidRaycaster>(*impl_->world, static_cast<int>(chassis.index));
  const btRaycastVehicle::btVehicleTuning tuning = tuningOf(def);
  data.vehicle = std::make_unique<btRaycastVehicle>(tuning, b->rigid.get(), data.raycaster.get());
  btRaycastVehicle& car = *data.vehicle;
  // Right is x, up is y and forward is z. Bullet's own default takes y as forward and z as up,
  // which would turn the drive direction and the speed readings.
  car.setCoordinateSystem(0, 1, 2);
  for (const WheelDef& w : def.wheels) {
    // Bullet places wheels about the centre of mass.
    btWheelInfo& info = car.addWheel(toBt(w.connection - b->centerOfMass), kWheelDown, kWheelAxle,
                                     def.suspension.restLength, w.radius, tuning, w.steered);
    info.m_rollInfluence = def.rollInfluence;
    // Bullet leaves a new wheel's ray result unset until the vehicle's first
    // step, and a wheel read before it was placed from whatever memory held:
    // until then it hangs at its rest length, touching nothing.
    info.m_raycastInfo = btWheelInfo::RaycastInfo{};
    info.m_raycastInfo.m_suspensionLength = def.suspension.restLength;
  }
  // Wheel forces do not wake a sleeping body, so a parked chassis that fell asleep would ignore
  // the throttle.
  b->canSleep = false;
  b->rigid->forceActivationState(DISABLE_DEACTIVATION);

  // The data moves into the pool before the world learns of the vehicle. The Bullet vehicle lives
  // on the heap, so its address survives the move.
  const VehicleId id = impl_->vehicles.add(std::move(data));
  b->vehicle = id;
  impl_->syncVehicleInWorld(impl_->vehicles.at(id));
  return id;
}

void PhysicsWorld::destroyVehicle(VehicleId id) {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v) return;
  // The world holds a plain pointer to the action, so it has to go before the pool frees the
  // vehicle.
  if (v->inWorld) impl_->world->removeAction(v->vehicle.get());
  if (BodyData* b = impl_->body(v->body)) b->vehicle = {};
  impl_->vehicles.remove(id);
}

bool PhysicsWorld::alive(VehicleId id) const { return impl_->vehicles.get(id) != nullptr; }

void PhysicsWorld::setVehicleInputs(VehicleId id, const VehicleInputs& inputs) {
  // Inputs are only stored here; they act at the next step and stay in force until replaced.
  if (VehicleData* v = impl_->vehicles.get(id)) v->inputs = inputs;
}

VehicleInputs PhysicsWorld::vehicleInputs(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v ? v->inputs : VehicleInputs{};
}

// Changes a live vehicle in place, or returns false and leaves it untouched. Wheels and rest
// length must match the old definition, since createVehicle built them into Bullet's wheels.
bool PhysicsWorld::setVehicleTuning(VehicleId id, const VehicleDef& def) {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v || !validateVehicleDef(def).empty() || def.wheels != v->def.wheels) return false;
  if (def.suspension.restLength != v->def.suspension.restLength) return false;
  // Engine, brake and steering values need no copying, as driveVehicles passes the definition on
  // at each step. The limits in maxForward and maxReverse keep their current values.
  v->def = def;
  btRaycastVehicle& car = *v->vehicle;
  for (int i = 0; i < car.getNumWheels(); ++i) {
    btWheelInfo& info = car.getWheelInfo(i);
    info.m_suspensionStiffness = def.suspension.stiffness;
    info.m_wheelsDampingCompression = def.suspension.dampingCompression;
    info.m_wheelsDampingRelaxation = def.suspension.dampingRelaxation;
    info.m_maxSuspensionTravelCm = def.suspension.maxTravel * 100.0f;
    info.m_maxSuspensionForce = def.suspension.maxForce;
    info.m_rollInfluence = def.rollInfluence;
  }
  return true;
}

void PhysicsWorld::setSpeedLimits(VehicleId id, float maxForward, float maxReverse) {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v) return;
  // Negative limits become 0. With 0 as the first argument NaN also becomes 0, because std::max
  // returns its first argument when the comparison fails.
  v->maxForward = std::max(0.0f, maxForward);
  v->maxReverse = std::max(0.0f, maxReverse);
}

float PhysicsWorld::maxForwardSpeed(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v ? v->maxForward : 0.0f;
}

float PhysicsWorld::maxReverseSpeed(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v ? v->maxReverse : 0.0f;
}

float PhysicsWorld::forwardSpeed(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  if (!v) return 0.0f;
  const btRigidBody& chassis = *v->vehicle->getRigidBody();
  // Column 2 of the basis is the body's z axis in the world, matching the forward axis chosen in
  // createVehicle. Reversing gives a negative speed.
  return chassis.getLinearVelocity().dot(chassis.getWorldTransform().getBasis().getColumn(2));
}

int PhysicsWorld::wheelCount(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v ? v->vehicle->getNumWheels() : 0;
}

WheelState PhysicsWorld::wheelState(VehicleId id, int wheel) const {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v || wheel < 0 || wheel >= v->vehicle->getNumWheels()) return WheelState{};
  btWheelInfo& info = v->vehicle->getWheelInfo(wheel);
  // Bullet clears the contact flag when it places a wheel; the next raycast sets it again.
  const bool grounded = info.m_raycastInfo.m_isInContact;
  // Recomputes the wheel from the chassis's present transform, so the pose fits the body even if
  // it moved since the last step.
  v->vehicle->updateWheelTransform(wheel, false);
  info.m_raycastInfo.m_isInContact = grounded;
  WheelState state;
  state.pose = toPose(info.m_worldTransform);
  state.spin = info.m_rotation;
  state.steer = info.m_steering;
  state.suspensionLength = info.m_raycastInfo.m_suspensionLength;
  state.grounded = grounded;
  return state;
}

void PhysicsWorld::setWheelsEnabled(VehicleId id, bool enabled) {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v) return;
  // Records the wish apart from inWorld: wheels enabled on a kinematic or removed body join the
  // world only once a later sync finds the body fit.
  v->wheelsEnabled = enabled;
  impl_->syncVehicleInWorld(*v);
}

bool PhysicsWorld::wheelsEnabled(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v && v->wheelsEnabled;
}

BodyId PhysicsWorld::vehicleBody(VehicleId id) const {
  const VehicleData* v = impl_->vehicles.get(id);
  return v ? v->body : BodyId{};
}

void PhysicsWorld::resetVehicle(VehicleId id) {
  const VehicleData* v = impl_->vehicles.get(id);
  if (!v) return;
  resetVehicle(id, impl_->originPose(*impl_->body(v->body)));
}

void PhysicsWorld::resetVehicle(VehicleId id, const Pose& place) {
  VehicleData* v = impl_->vehicles.get(id);
  if (!v) return;
  BodyData& b = *impl_->body(v->body);
  const Pose now = place;
  Pose upright{now.position, uprightHeading(now.rotation)};
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Height of the origin above the ground that leaves the lowest wheel resetLift clear. With
  // resetLift 0.2 and a wheel bottom of -0.9 it is 1.1, so ground at y = 3 puts the origin at 4.1
  // and the wheel at 3.2.
  const float lift = v->def.resetLift - wheelBottom(v->def);
  // Starting 2 m up finds the ground even when the place lies slightly below it, and ignoring the
  // vehicle's own body keeps the ray from landing on its roof.
  if (auto ground = raycast(now.position + 2.0f * up, now.position - 50.0f * up, false, v->body)) {
    upright.position.y = ground->point.y + lift;
  } else {
    upright.position.y += v->def.resetLift;
  }

  btRigidBody& rigid = *b.rigid;
  // Bullet places a body by its centre of mass, hence the conversion from the origin. The motion
  // state and interpolation transform get the same value, or the vehicle would be shown at its old
  // place until the next step.
  const btTransform t = impl_->bodyTransform(b, upright);
  rigid.setCenterOfMassTransform(t);
  rigid.setInterpolationWorldTransform(t);
  b.motion->setWorldTransform(t);
  rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  // setCenterOfMassTransform copied the old velocities into the interpolation ones, so these are
  // cleared after it.
  rigid.setInterpolationLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.setInterpolationAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.clearForces();
  if (b.inWorld) {
    // Drops the cached contacts of the old place, which would otherwise push on the body at the
    // new one, then refreshes the bounds so that queries before the next step find it there.
    impl_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(),
                                                                      impl_->dispatcher.get());
    impl_->world->updateSingleAabb(&rigid);
  }
  v->steering = {};
  // The suspension goes back to rest length first, because the wheel transforms computed next
  // depend on that length.
  v->vehicle->resetSuspension();
  for (int i = 0; i < v->vehicle->getNumWheels(); ++i) v->vehicle->updateWheelTransform(i, false);
}

}  // namespace busline::physics
