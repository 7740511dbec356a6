#pragma once
// VehicleController: a raycast vehicle on the RigidBody of its object, with
// the VehicleWheel components under it as wheels.
//
// Every fixed step it drives with the last inputs given (steer -1 full left
// .. 1 full right, throttle -1 backwards .. 1 forwards, brake and handbrake
// 0..1). While it is the driven vehicle (enabled on an active object; the
// vehicle manager disables the others) it stores its signed forward speed in
// m/s under "BusSpeed" after every physics step. Disabled, it is parked:
// no throttle, and the brakes hold it once it stands.
//
// Fields (tuning; the defaults give a stable 8 t bus at 50 Hz):
//   engineForce (N per driven wheel, falling to 0 at the speed limit),
//   reverseForceScale, maxSpeedForward and maxSpeedReverse (m/s, the game may
//   change them at any time), brakeForce and handbrakeForce (N per wheel),
//   rollingResistance (share of the weight when coasting), holdSpeed (m/s),
//   maxSteerAngle and maxSteerAngleAtSpeed (degrees, full lock at rest and at
//   steerFadeSpeed m/s), steerRate (full locks per second), steerEaseTime (s to
//   reach that rate and to slow down again; 0 moves at once), steerFullLockSpeed
//   (m/s kept at full lock), steerFadeExponent (shape of the narrowing),
//   steerResponse (exponent of the demand; above 1 small turns are gentler), tyreGrip,
//   handbrakeGrip (grip factor of the handbrake wheels), rollInfluence (0..1),
//   suspensionRestLength (m), suspensionStiffness, suspensionDampingCompression,
//   suspensionDampingRelaxation, suspensionTravel (m), suspensionMaxForce (N),
//   resetLift (m above the ground after a reset), startIsResetPoint (a reset
//   before any reset point is given goes back to where the vehicle stood when
//   it was made, rather than upright where it is), wheels (list of VehicleWheel;
//   when empty, every VehicleWheel under the object, in hierarchy order).
// Tuning changes take effect at the next fixed step, except the wheels and
// suspensionRestLength, which apply when the vehicle is made.

#include <vector>

#include "platform/component.h"
#include "platform/physics/vehicle_def.h"
#include "platform/ref.h"
#include "platform/registry.h"

namespace busline {

class PhysicsSystem;
class RigidBody;
class VehicleWheel;

class VehicleController : public Component {
 public:
  static constexpr const char* kSpeedKey = "BusSpeed";

  static void describe(ClassBuilder<VehicleController>& c);

  float engineForce = 9000.0f;
  float reverseForceScale = 0.6f;
  float maxSpeedForward = 22.0f;
  float maxSpeedReverse = 5.5f;
  float brakeForce = 11000.0f;
  float handbrakeForce = 20000.0f;
  float rollingResistance = 0.015f;
  float holdSpeed = 0.3f;
  float maxSteerAngle = 34.4f;
  float maxSteerAngleAtSpeed = 8.6f;
  float steerFadeSpeed = 18.0f;
  float steerRate = 3.0f;
  float steerEaseTime = 0.0f;
  float steerFullLockSpeed = 0.0f;
  float steerFadeExponent = 1.0f;
  float steerResponse = 1.0f;
  float tyreGrip = 1.0f;
  float handbrakeGrip = 0.5f;
  float rollInfluence = 0.1f;
  float suspensionRestLength = 0.5f;
  float suspensionStiffness = 20.0f;
  float suspensionDampingCompression = 2.2f;
  float suspensionDampingRelaxation = 3.1f;
  float suspensionTravel = 0.3f;
  float suspensionMaxForce = 100000.0f;
  float resetLift = 0.3f;
  bool startIsResetPoint = false;
  std::vector<Ref<VehicleWheel>> wheels;

  // Read at every fixed step until changed.
  void setInputs(float steer, float throttle, float brake, float handbrake);
  physics::VehicleInputs inputs() const;
  // m/s along the vehicle's forward axis; negative rolling backwards.
  float forwardSpeed() const;
  // Upright just above the ground, at rest: at the reset point when there is
  // one, else where it stands (keeping its heading).
  void resetVehicle();
  // Where later resets put the vehicle (the game gives the last checkpoint passed).
  void setResetPoint(const Vec3& position, const Quat& rotation);
  bool hasResetPoint() const { return hasResetPoint_; }
  // Off: the body rests on its colliders (used while paused).
  void setWheelsEnabled(bool enabled);
  bool wheelsEnabled() const;
  int wheelCount() const;
  // The wheels in order: `wheels`, or when empty every VehicleWheel under the object.
  std::vector<VehicleWheel*> wheelComponents() const;
  physics::WheelState wheelState(int wheel) const;
  bool isDriven() const { return isActiveAndEnabled(); }
  bool isBuilt() const;
  RigidBody* rigidBody() const;
  // The tuning as the fields and wheels give it now.
  physics::VehicleDef tuning() const;

  // --- used by the physics module ---------------------------------------------
  void afterPhysicsStep();

  void awake() override;
  void fixedUpdate() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void build();
  physics::VehicleDef scalarTuning() const;  // all but the wheels
  void ignoreSpeed(float) {}  // "speed" is read only

  PhysicsSystem* system_ = nullptr;
  physics::VehicleId vehicle_;
  std::vector<Ref<VehicleWheel>> built_;  // the wheels of vehicle_, in order
  physics::VehicleDef applied_;
  bool hasResetPoint_ = false;
  Vec3 resetPosition_{0.0f};
  Quat resetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace busline
