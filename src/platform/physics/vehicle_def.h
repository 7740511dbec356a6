#pragma once
// Tuning of a raycast vehicle and the per-step driver inputs. All values have
// defaults that give a stable, heavy city bus of 8 t at 50 Hz; a vehicle's
// data overrides what differs. Axes: x right, y up, z forward.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"

namespace busline::physics {

struct WheelDef {
  glm::vec3 connection{0.0f};  // top of the suspension, from the body origin, body axes, m
  float radius = 0.5f;         // m
  bool steered = false;        // turns with the steering
  bool driven = false;         // gets engine force
  bool handbrake = false;      // held by the handbrake (the rear wheels)

  friend bool operator==(const WheelDef&, const WheelDef&) = default;
};

struct SuspensionDef {
  float restLength = 0.5f;         // m, from the connection to the wheel centre at rest
  float stiffness = 20.0f;         // per unit of chassis mass (Bullet's units)
  float dampingCompression = 2.2f;
  float dampingRelaxation = 3.1f;
  float maxTravel = 0.3f;          // m
  float maxForce = 100000.0f;      // N per wheel; Bullet's 6000 leaves a bus on its belly

  friend bool operator==(const SuspensionDef&, const SuspensionDef&) = default;
};

struct VehicleDef {
  std::vector<WheelDef> wheels;
  SuspensionDef suspension;

  float engineForce = 9000.0f;       // N per driven wheel at rest, falling to 0 at the speed limit
  float reverseForceScale = 0.6f;    // share of engineForce when driving backwards
  float maxForwardSpeed = 22.0f;     // m/s (the game may change it at run time)
  float maxReverseSpeed = 5.5f;      // m/s
  float brakeForce = 11000.0f;       // N per wheel at full brake
  float handbrakeForce = 20000.0f;   // N per handbrake wheel at full handbrake
  float rollingResistance = 0.015f;  // share of the vehicle's weight that slows it when coasting
  float holdSpeed = 0.3f;            // m/s: slower than this with no throttle, the brakes hold it

  float steerAngleAtRest = 0.6f;     // rad, full lock standing still
  float steerAngleAtSpeed = 0.15f;   // rad, full lock at steerFadeSpeed and above
  float steerFadeSpeed = 18.0f;      // m/s
  float steerRate = 3.0f;            // 1/s: share of full lock the steering moves per second
  // How a heavy vehicle's steering is made calm; the defaults leave it quick and linear.
  float steerEaseTime = 0.0f;        // s the steering takes to reach steerRate and to slow to a stop; 0: no easing
  float steerFullLockSpeed = 0.0f;   // m/s up to which full lock is steerAngleAtRest
  float steerFadeExponent = 1.0f;    // shape of the fade above that: 1 linear, more keeps lock longer at first
  float steerResponse = 1.0f;        // exponent of the demand: more makes small turns of the wheel gentler

  float frictionSlip = 1.0f;         // tyre grip (about the friction coefficient)
  float handbrakeSlip = 0.5f;        // grip factor of handbrake wheels at full handbrake
  float rollInfluence = 0.1f;        // 0..1: how much side forces roll the body; Bullet's 1 rolls a bus

  float resetLift = 0.3f;            // m of clearance above the ground after a reset

  friend bool operator==(const VehicleDef&, const VehicleDef&) = default;
};

// Empty when the tuning is usable, else what is wrong with it (names the field).
std::string validateVehicleDef(const VehicleDef& def);

// What the driver asks for; clamped on use.
struct VehicleInputs {
  float steer = 0.0f;      // -1 full left .. 1 full right
  float throttle = 0.0f;   // -1 full backwards .. 1 full forwards
  float brake = 0.0f;      // 0..1
  float handbrake = 0.0f;  // 0..1
};

struct WheelState {
  Pose pose;                     // world pose of the wheel centre, with spin and steering
  float spin = 0.0f;             // rad rolled since creation
  float steer = 0.0f;            // rad, positive turns towards +x (right)
  float suspensionLength = 0.0f; // m, connection to wheel centre
  bool grounded = false;
};

}  // namespace busline::physics
