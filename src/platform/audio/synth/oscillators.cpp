#include "platform/audio/synth/oscillators.h"

#include <cstdint>

namespace busline::synth {

namespace {

constexpr int kSineTableBits = 12;
constexpr int kSineTableSize = 1 << kSineTableBits;

struct SineTable {
  float values[kSineTableSize + 1];
  SineTable() {
    for (int i = 0; i <= kSineTableSize; ++i) {
      values[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize));
    }
  }
};

const SineTable kSine;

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

// 0..1 without a call into the maths library: phases here stay small and
// non-negative.
float wrapTurns(float phase) { return phase - static_cast<float>(static_cast<int>(phase)); }

}  // namespace

float sineTurns(float phase) {
  // Turns as 32-bit fixed point: the integer part falls away by wrapping,
  // negative phases included; the top bits index the table.
  const auto fixed =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<double>(phase) * 4294967296.0));
  const std::uint32_t index = fixed >> (32 - kSineTableBits);
  constexpr std::uint32_t kFractionMask = (1u << (32 - kSineTableBits)) - 1u;
  const float blend = static_cast<float>(fixed & kFractionMask) * (1.0f / static_cast<float>(kFractionMask + 1u));
  return kSine.values[index] + (kSine.values[index + 1] - kSine.values[index]) * blend;
}

float Oscillator::advance(float hz) {
  const float now = phase_;
  step_ = hz / static_cast<float>(kSampleRate);
  phase_ = wrapTurns(phase_ + step_);
  return now;
}

float Oscillator::saw(float hz) {
  const float t = advance(hz);
  return 2.0f * t - 1.0f - polyBlep(t, step_);
}

float Oscillator::square(float hz) {
  const float t = advance(hz);
  const float half = wrapTurns(t + 0.5f);
  const float naive = t < 0.5f ? 1.0f : -1.0f;
  return naive + polyBlep(t, step_) - polyBlep(half, step_);
}

}  // namespace busline::synth
