/*
 * Stateless rules that choose between throttle and brake from the demands and either the rolling
 * direction or the Control key.
 */
#include "platform/physics/vehicle_input_rules.h"

namespace busline {
namespace {

// Demands and speeds (m/s) under this count as none.
constexpr float kThreshold = 0.1f;

}  // namespace

ThrottleBrake continuousThrottleBrake(float forward, float reverse, float speed) {
  if (speed > kThreshold) return {forward, reverse};
  if (reverse > kThreshold) return {-reverse, 0.0f};
  if (forward > kThreshold) {
    // At speed -2 a forward demand of 0.8 gives brake 0.8; at -0.05 it gives throttle 0.8.
    if (speed < -kThreshold) return {0.0f, forward};
    return {forward, 0.0f};
  }
  return {};
}

ThrottleBrake directThrottleBrake(float forward, float reverse, bool controlHeld) {
  if (controlHeld) return {-reverse, 0.0f};
  return {forward, reverse};
}

}  // namespace busline
