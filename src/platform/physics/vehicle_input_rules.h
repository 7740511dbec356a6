#pragma once
// How the driver's race demand becomes throttle and brake.
//
// Continuous forward and reverse (one pedal pair drives both ways), with the
// vehicle's signed forward speed in m/s:
//   rolling forwards (speed > 0.1): forward is throttle, reverse is brake;
//   otherwise a reverse demand (> 0.1) drives backwards;
//   otherwise a forward demand (> 0.1) first brakes a vehicle still rolling
//   backwards (speed < -0.1), then drives forwards;
//   no demand: neither.
// Direct: forward is throttle and reverse brake, except that with a Control
// key held reverse drives backwards.

namespace busline {

struct ThrottleBrake {
  float throttle = 0.0f;  // -1..1
  float brake = 0.0f;     // 0..1
};

// forward and reverse in 0..1.
ThrottleBrake continuousThrottleBrake(float forward, float reverse, float speed);
ThrottleBrake directThrottleBrake(float forward, float reverse, bool controlHeld);

}  // namespace busline
