#pragma once
// How a vehicle's tuning turns the driver's inputs into per-wheel engine
// force, brake force, steering angle and grip for one step. Pure arithmetic,
// no Bullet: the raycast vehicle applies the result.
//
//   engine   throttle x engineForce, falling linearly to 0 at the speed limit
//            of the direction driven (reverse: x reverseForceScale);
//   brakes   brake x brakeForce; coasting (no throttle, no brake) the rolling
//            resistance, and below holdSpeed the full brake so a vehicle at
//            rest does not creep; a braking wheel gets no engine force;
//   handbrake  holds the handbrake wheels and takes grip from them;
//   steering the steering moves towards the demand at steerRate, and full lock
//            narrows from steerAngleAtRest to steerAngleAtSpeed as speed rises.

#include <span>

#include "platform/physics/vehicle_def.h"

namespace busline::physics {

struct WheelCommand {
  float engineForce = 0.0f;   // N, positive drives forwards
  float brakeForce = 0.0f;    // N
  float steerAngle = 0.0f;    // rad, positive towards +x (right)
  float frictionSlip = 0.0f;  // grip
};

struct DriveSituation {
  float forwardSpeed = 0.0f;     // m/s, negative rolling backwards
  float maxForwardSpeed = 0.0f;  // m/s
  float maxReverseSpeed = 0.0f;  // m/s
  float weight = 0.0f;           // N, mass x gravity
};

// The steering after one step of `dt` s towards the clamped demand, -1..1.
float nextSteering(const VehicleDef& def, float steering, float demand, float dt);

// Full lock at this speed, rad.
float steerLimit(const VehicleDef& def, float speed);

// One command per wheel of def.wheels (`out` has that many).
void driveCommands(const VehicleDef& def, const VehicleInputs& inputs, float steering,
                   const DriveSituation& situation, std::span<WheelCommand> out);

}  // namespace busline::physics
