#pragma once
// Attack-decay-sustain-release envelope, times in seconds, levels 0..1.

#include <algorithm>
#include <cmath>

namespace busline::synth {

struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  float sustain = 0.7f;
  double release = 0.2;

  // Level at `t` seconds after the key went down, held for `gate` seconds.
  float at(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    if (t >= gate) {
      const double after = t - gate;
      if (after >= release) return 0.0f;
      return held(gate) * static_cast<float>(1.0 - after / release);
    }
    return held(t);
  }

  double tailSeconds() const { return release; }

 private:
  float held(double t) const {
    if (t < attack) return static_cast<float>(t / attack);
    const double intoDecay = t - attack;
    // Exponential fall towards the sustain level: natural for struck sounds.
    const float fall = decay > 0.0 ? static_cast<float>(std::exp(-intoDecay / decay)) : 0.0f;
    return sustain + (1.0f - sustain) * fall;
  }
};

}  // namespace busline::synth
