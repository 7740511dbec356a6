#include "platform/audio/synth/oscillators.h"

namespace busline::synth {

namespace {
// Correction around a unit step at phase 0 for a phase step of `dt`.
float polyBlep(float t, float dt) {
  if (t < dt) {
    const float x = t / dt;
    return x + x - x * x - 1.0f;
  }
  if (t > 1.0f - dt) {
    const float x = (t - 1.0f) / dt;
    return x * x + x + x + 1.0f;
  }
  return 0.0f;
}
}  // namespace

float Oscillator::advance(float hz) {
  const float now = phase_;
  step_ = hz / static_cast<float>(kSampleRate);
  phase_ += step_;
  phase_ -= std::floor(phase_);
  return now;
}

float Oscillator::saw(float hz) {
  const float t = advance(hz);
  return 2.0f * t - 1.0f - polyBlep(t, step_);
}

float Oscillator::square(float hz) {
  const float t = advance(hz);
  float half = t + 0.5f;
  half -= std::floor(half);
  const float naive = t < 0.5f ? 1.0f : -1.0f;
  return naive + polyBlep(t, step_) - polyBlep(half, step_);
}

}  // namespace busline::synth
