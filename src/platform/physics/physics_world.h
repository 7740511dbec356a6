#pragma once
// The physics world: rigid bodies, colliders, triggers and raycast vehicles on
// Bullet, stepped in fixed steps of kFixedStep. It knows nothing of scene
// objects; the physics components drive it through these handles.
//
// One step (step()):
//   the vehicles take their inputs; Bullet advances kFixedStep once; drag is
//   applied (v <- v / (1 + drag * dt)); the contacts are scanned and diffed
//   against the previous step, giving contacts() for this step.
//
// Contacts: a pair of colliders counts when at least one side is on a body
// (dynamic or kinematic). With a trigger on either side it gives TriggerEnter
// on the first step the two overlap, TriggerStay on each later step, and
// TriggerExit on the first step they no longer do. Two solid colliders give
// CollisionEnter on the first step they touch. Disabling or destroying a
// collider (or its body) ends its pairs silently; enabled again while still
// overlapping, it reports enter afresh.
//
// A stale handle (its object destroyed) is ignored by every call: setters do
// nothing, getters return a default.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_types.h"
#include "platform/physics/vehicle_def.h"

namespace busline::physics {

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- the world ---------------------------------------------------------------
  void setGravity(glm::vec3 gravity);  // m/s², (0, -9.81, 0) at first
  glm::vec3 gravity() const;
  void step();                         // one fixed step of kFixedStep
  const std::vector<ContactEvent>& contacts() const;  // of the last step
  std::uint64_t stepCount() const;

  // Closest hit along the segment; triggers are skipped unless asked for,
  // and so is every collider of `ignore`.
  std::optional<RayHit> raycast(glm::vec3 from, glm::vec3 to, bool hitTriggers = false,
                                BodyId ignore = {}) const;
  // The first solid collider a ball of `radius` meets moving from `from` to
  // `to`, skipping every collider of `ignore`; the hit's distance is how far
  // the ball's centre got. A ball that starts touching something hits it at 0.
  std::optional<RayHit> sphereCast(glm::vec3 from, glm::vec3 to, float radius, BodyId ignore = {}) const;
  // Whether a ball of `radius` at `centre` overlaps a solid collider (not one of `ignore`).
  bool sphereOverlapsSolid(glm::vec3 centre, float radius, BodyId ignore = {}) const;

  // --- bodies -------------------------------------------------------------------
  // Throws std::invalid_argument when the definition is unusable.
  BodyId createBody(const BodyDef& def);
  // The body's colliders stay where they are, as static colliders.
  void destroyBody(BodyId body);
  bool alive(BodyId body) const;

  Pose pose(BodyId body) const;                  // of the origin
  void setPose(BodyId body, const Pose& pose);   // teleport; a dynamic body keeps its velocity
  void movePose(BodyId body, const Pose& pose);  // kinematic: moves over the next step, pushing what it meets
  glm::vec3 velocity(BodyId body) const;         // m/s of the centre of mass
  void setVelocity(BodyId body, glm::vec3 velocity);
  glm::vec3 angularVelocity(BodyId body) const;  // rad/s, world axes
  void setAngularVelocity(BodyId body, glm::vec3 angularVelocity);
  void addForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force, Space space = Space::World);
  void addTorque(BodyId body, glm::vec3 torque, ForceMode mode = ForceMode::Force, Space space = Space::World);

  float mass(BodyId body) const;
  void setMass(BodyId body, float mass);
  float drag(BodyId body) const;
  void setDrag(BodyId body, float drag);
  float angularDrag(BodyId body) const;
  void setAngularDrag(BodyId body, float angularDrag);
  bool useGravity(BodyId body) const;
  void setUseGravity(BodyId body, bool useGravity);
  // The body keeps its place; back to dynamic it starts from rest.
  bool isKinematic(BodyId body) const;
  void setKinematic(BodyId body, bool kinematic);
  // A disabled body is out of the world with its colliders and vehicle.
  bool bodyEnabled(BodyId body) const;
  void setBodyEnabled(BodyId body, bool enabled);
  bool isSleeping(BodyId body) const;

  // --- colliders ------------------------------------------------------------------
  // Throws std::invalid_argument when the definition is unusable.
  ColliderId createCollider(const ColliderDef& def);
  void destroyCollider(ColliderId collider);
  bool alive(ColliderId collider) const;
  void setColliderEnabled(ColliderId collider, bool enabled);
  bool colliderEnabled(ColliderId collider) const;
  // Relative to the body's origin when on a body, else in the world.
  void setColliderPose(ColliderId collider, const Pose& pose);
  Pose colliderPose(ColliderId collider) const;
  BodyId colliderBody(ColliderId collider) const;
  bool isTrigger(ColliderId collider) const;
  std::uint64_t userData(ColliderId collider) const;

  // --- raycast vehicles -------------------------------------------------------------
  // The body becomes the chassis and never sleeps. Throws std::invalid_argument
  // when the tuning is unusable or the body already carries a vehicle.
  VehicleId createVehicle(BodyId chassis, const VehicleDef& def);
  void destroyVehicle(VehicleId vehicle);
  bool alive(VehicleId vehicle) const;
  // Read at every later step until changed.
  void setVehicleInputs(VehicleId vehicle, const VehicleInputs& inputs);
  VehicleInputs vehicleInputs(VehicleId vehicle) const;
  // New tuning for a live vehicle; its wheels' places, sizes and roles stay
  // (false, and nothing changes, when those differ or the tuning is unusable).
  bool setVehicleTuning(VehicleId vehicle, const VehicleDef& def);
  void setSpeedLimits(VehicleId vehicle, float maxForward, float maxReverse);  // m/s
  float maxForwardSpeed(VehicleId vehicle) const;
  float maxReverseSpeed(VehicleId vehicle) const;
  // m/s along the chassis's forward axis; negative when rolling backwards.
  float forwardSpeed(VehicleId vehicle) const;
  int wheelCount(VehicleId vehicle) const;
  WheelState wheelState(VehicleId vehicle, int wheel) const;
  // Wheels off: the chassis is a plain body (used while paused).
  void setWheelsEnabled(VehicleId vehicle, bool enabled);
  bool wheelsEnabled(VehicleId vehicle) const;
  // Upright where it is (keeping its heading), resetLift above the ground
  // below it, at rest.
  void resetVehicle(VehicleId vehicle);
  // The same at `place`: its position over the ground and its heading (any
  // tilt of `place` is dropped).
  void resetVehicle(VehicleId vehicle, const Pose& place);
  BodyId vehicleBody(VehicleId vehicle) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace busline::physics
