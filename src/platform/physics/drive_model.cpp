/*
 * Works out what each wheel should do from the vehicle's definition, the driver's inputs and its
 * current motion. Nothing is stored here: the caller keeps the steering state and passes it back
 * in for each step. Throttle and brake become one drive force and one brake force for all wheels,
 * and steering becomes one angle that shrinks with speed; the last loop then adapts these to each
 * wheel's role.
 */
#include "platform/physics/drive_model.h"

#include <algorithm>
#include <cmath>

namespace busline::physics {
namespace {

// Inputs this small count as none.
constexpr float kDeadZone = 0.01f;

// Share of the engine's force left at this speed towards a limit (1 at rest, 0 at the limit).
float forceShare(float speedTowardsLimit, float limit) {
  // Written as a negation so that a NaN limit gives no force, just as zero does.
  if (!(limit > 0.0f)) return 0.0f;
  // At 5 m/s towards a limit of 20 the share is 0.75. Moving the other way clamps to 0, so the
  // full force is left.
  return 1.0f - std::clamp(speedTowardsLimit / limit, 0.0f, 1.0f);
}

float engineForce(const VehicleDef& def, float throttle, const DriveSituation& s) {
  if (throttle > 0.0f) return throttle * def.engineForce * forceShare(s.forwardSpeed, s.maxForwardSpeed);
  if (throttle < 0.0f) {
    return throttle * def.engineForce * def.reverseForceScale * forceShare(-s.forwardSpeed, s.maxReverseSpeed);
  }
  return 0.0f;
}

float serviceBrake(const VehicleDef& def, float throttle, float brake, const DriveSituation& s) {
  if (brake > kDeadZone) return brake * def.brakeForce;
  if (std::abs(throttle) > kDeadZone) return 0.0f;
  // Coasting below the hold speed applies the full brake, so a stopped vehicle does not creep.
  if (std::abs(s.forwardSpeed) < def.holdSpeed) return def.brakeForce;
  const float wheels = static_cast<float>(std::max<std::size_t>(def.wheels.size(), 1));
  // Shares the resistance out: 0.02 of a weight of 100000 over 4 wheels is 500 each. The minimum
  // of 1 avoids dividing by zero.
  return def.rollingResistance * s.weight / wheels;
}

}  // namespace

SteeringState nextSteering(const VehicleDef& def, SteeringState steering, float demand, float dt) {
  const float target = std::clamp(demand, -1.0f, 1.0f);
  const float gap = target - steering.value;
  if (!(def.steerEaseTime > 0.0f)) {
    const float most = def.steerRate * dt;
    return {steering.value + std::clamp(gap, -most, most), 0.0f};
  }
  // A motion with limited speed and acceleration: speed up over the ease time,
  // and slow down early enough to stop at the demand without overshooting.
  const float acceleration = def.steerRate / def.steerEaseTime;
  // The highest rate from which the steering can still stop within the gap. With a steer rate of 2
  // and an ease time of 0.5 the acceleration is 4: a gap of 0.5 allows the full rate of 2, and a
  // gap of 0.125 only 1.
  const float arriving = std::sqrt(2.0f * acceleration * std::abs(gap));
  const float wanted = std::copysign(std::min(def.steerRate, arriving), gap);
  const float change = acceleration * dt;
  SteeringState next;
  next.rate = steering.rate + std::clamp(wanted - steering.rate, -change, change);
  next.value = steering.value + next.rate * dt;
  // Zero or a changed sign means the step reached or crossed the target, so it snaps there with no
  // rate left.
  const bool passed = (target - next.value) * gap <= 0.0f;
  if (passed || std::abs(target - next.value) < 1e-4f) return {target, 0.0f};
  return next;
}

float steerShare(const VehicleDef& def, float steering) {
  const float s = std::clamp(steering, -1.0f, 1.0f);
  if (def.steerResponse == 1.0f) return s;
  // The power is taken of the size alone, because a negative base with a fractional exponent gives
  // NaN. With response 2, -0.5 becomes -0.25.
  return std::copysign(std::pow(std::abs(s), def.steerResponse), s);
}

float steerLimit(const VehicleDef& def, float speed) {
  const float span = def.steerFadeSpeed - def.steerFullLockSpeed;
  const float above = std::abs(speed) - def.steerFullLockSpeed;
  // With full lock up to 5 and the fade ending at 25, a speed of 15 gives 0.5; angles of 40 at
  // rest and 10 at speed then give 25 for exponent 1. Without a span the limit switches at once.
  const float fade = span > 0.0f ? std::clamp(above / span, 0.0f, 1.0f) : (above > 0.0f ? 1.0f : 0.0f);
  const float kept = def.steerFadeExponent == 1.0f ? 1.0f - fade : std::pow(1.0f - fade, def.steerFadeExponent);
  return def.steerAngleAtSpeed + (def.steerAngleAtRest - def.steerAngleAtSpeed) * kept;
}

void driveCommands(const VehicleDef& def, const VehicleInputs& inputs, float steering,
                   const DriveSituation& situation, std::span<WheelCommand> out) {
  const float throttle = std::clamp(inputs.throttle, -1.0f, 1.0f);
  const float brake = std::clamp(inputs.brake, 0.0f, 1.0f);
  const float handbrake = std::clamp(inputs.handbrake, 0.0f, 1.0f);
  const float drive = engineForce(def, throttle, situation);
  const float braking = serviceBrake(def, throttle, brake, situation);
  const float angle = steerShare(def, steering) * steerLimit(def, situation.forwardSpeed);

  for (std::size_t i = 0; i < def.wheels.size() && i < out.size(); ++i) {
    const WheelDef& wheel = def.wheels[i];
    WheelCommand& command = out[i];
    command.brakeForce = braking;
    command.frictionSlip = def.frictionSlip;
    if (wheel.handbrake && handbrake > kDeadZone) {
      command.brakeForce = std::max(braking, handbrake * def.handbrakeForce);
      // Grip falls in proportion to the handbrake: half pulled with a slip of 0.4 leaves 0.7 of
      // it.
      command.frictionSlip = def.frictionSlip * (1.0f - (1.0f - def.handbrakeSlip) * handbrake);
    }
    // Bullet ignores the brake of a wheel that has engine force.
    const bool held = brake > kDeadZone || (wheel.handbrake && handbrake > kDeadZone);
    command.engineForce = wheel.driven && !held ? drive : 0.0f;
    command.steerAngle = wheel.steered ? angle : 0.0f;
  }
}

}  // namespace busline::physics
