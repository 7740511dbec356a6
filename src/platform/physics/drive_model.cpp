#include "platform/physics/drive_model.h"

#include <algorithm>
#include <cmath>

namespace busline::physics {
namespace {

// Inputs this small count as none.
constexpr float kDeadZone = 0.01f;

// Share of the engine's force left at this speed towards a limit (1 at rest, 0 at the limit).
float forceShare(float speedTowardsLimit, float limit) {
  if (!(limit > 0.0f)) return 0.0f;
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
  if (std::abs(s.forwardSpeed) < def.holdSpeed) return def.brakeForce;
  const float wheels = static_cast<float>(std::max<std::size_t>(def.wheels.size(), 1));
  return def.rollingResistance * s.weight / wheels;
}

}  // namespace

float nextSteering(const VehicleDef& def, float steering, float demand, float dt) {
  const float target = std::clamp(demand, -1.0f, 1.0f);
  const float most = def.steerRate * dt;
  return steering + std::clamp(target - steering, -most, most);
}

float steerLimit(const VehicleDef& def, float speed) {
  const float fade = def.steerFadeSpeed > 0.0f ? std::clamp(std::abs(speed) / def.steerFadeSpeed, 0.0f, 1.0f) : 1.0f;
  return def.steerAngleAtRest + (def.steerAngleAtSpeed - def.steerAngleAtRest) * fade;
}

void driveCommands(const VehicleDef& def, const VehicleInputs& inputs, float steering,
                   const DriveSituation& situation, std::span<WheelCommand> out) {
  const float throttle = std::clamp(inputs.throttle, -1.0f, 1.0f);
  const float brake = std::clamp(inputs.brake, 0.0f, 1.0f);
  const float handbrake = std::clamp(inputs.handbrake, 0.0f, 1.0f);
  const float drive = engineForce(def, throttle, situation);
  const float braking = serviceBrake(def, throttle, brake, situation);
  const float angle = std::clamp(steering, -1.0f, 1.0f) * steerLimit(def, situation.forwardSpeed);

  for (std::size_t i = 0; i < def.wheels.size() && i < out.size(); ++i) {
    const WheelDef& wheel = def.wheels[i];
    WheelCommand& command = out[i];
    command.brakeForce = braking;
    command.frictionSlip = def.frictionSlip;
    if (wheel.handbrake && handbrake > kDeadZone) {
      command.brakeForce = std::max(braking, handbrake * def.handbrakeForce);
      command.frictionSlip = def.frictionSlip * (1.0f - (1.0f - def.handbrakeSlip) * handbrake);
    }
    // Bullet ignores the brake of a wheel that has engine force.
    const bool held = brake > kDeadZone || (wheel.handbrake && handbrake > kDeadZone);
    command.engineForce = wheel.driven && !held ? drive : 0.0f;
    command.steerAngle = wheel.steered ? angle : 0.0f;
  }
}

}  // namespace busline::physics
