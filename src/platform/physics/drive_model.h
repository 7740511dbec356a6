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
//   steering the steering moves towards the demand at steerRate (with an ease
//            time, speeding up to that rate and slowing down to arrive, like a
//            driver's hands on a big wheel); a steerResponse above 1 makes small
//            demands gentler while full lock stays full lock; full lock is
//            steerAngleAtRest up to steerFullLockSpeed, then narrows to
//            steerAngleAtSpeed at steerFadeSpeed along a curve of
//            steerFadeExponent.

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

// Where the steering is (-1..1) and how fast it moves (per second).
struct SteeringState {
  float value = 0.0f;
  float rate = 0.0f;
};

// The steering after one step of `dt` s towards the clamped demand.
SteeringState nextSteering(const VehicleDef& def, SteeringState steering, float demand, float dt);

// Full lock at this speed, rad.
float steerLimit(const VehicleDef& def, float speed);

// Share of full lock (-1..1) that a steering value asks for, after steerResponse.
float steerShare(const VehicleDef& def, float steering);

// One command per wheel of def.wheels (`out` has that many).
void driveCommands(const VehicleDef& def, const VehicleInputs& inputs, float steering,
                   const DriveSituation& situation, std::span<WheelCommand> out);

}  // namespace busline::physics
