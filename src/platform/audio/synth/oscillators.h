#pragma once
// Band-limited oscillators (polyBLEP): a naive saw or square aliases audibly
// on high notes, the polynomial step correction removes most of it for the
// price of a few multiplies.

#include <cmath>

#include "platform/audio/synth/signal.h"

namespace busline::synth {

// sin(2π·phase) for any phase (in turns), from a table: the synthesiser's
// hottest call, several times faster than std::sin and as clean to the ear.
float sineTurns(float phase);

class Oscillator {
 public:
  explicit Oscillator(float startPhase = 0.0f) : phase_(startPhase) {}

  // Each call advances by one sample at `hz`.
  float sine(float hz) { return sineTurns(advance(hz)); }
  float saw(float hz);
  float square(float hz);

 private:
  float advance(float hz);  // returns the phase (0..1) before the step
  float step_ = 0.0f;
  float phase_ = 0.0f;
};

}  // namespace busline::synth
