#pragma once
// Mono sample buffers and the small tools every sound is made from: a seeded
// noise source, loop-aware mixing, one-pole filters and a final level stage.
// All sounds are rendered at kSampleRate, samples in -1..1.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace busline::synth {

inline constexpr int kSampleRate = 44100;  // Hz
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

using Samples = std::vector<float>;

inline std::size_t secondsToSamples(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline float midiToHz(float midiNote) {
  return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

// Deterministic white noise (xorshift32): the same seed gives the same sound
// on every machine, so clips and their tests are reproducible.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float next();  // -1..1

 private:
  std::uint32_t state_;
};

// Adds `source` times `gain` into `target` from `offset` on. With `wrap`, the
// part that runs past the end continues at the start, which is how loops keep
// note tails and echoes seamless across the loop point.
void mixInto(Samples& target, const Samples& source, std::size_t offset, float gain, bool wrap);

// One-pole low-pass; `cutoffHz` may change per sample for sweeps.
class LowPass {
 public:
  float process(float input, float cutoffHz);

 private:
  float state_ = 0.0f;
  float cutoff_ = -1.0f;  // the coefficient is worked out again only when the cutoff moves
  float coefficient_ = 0.0f;
};

// One-pole high-pass built on the low-pass.
class HighPass {
 public:
  float process(float input, float cutoffHz);

 private:
  LowPass low_;
};

// State-variable band-pass with resonance `q` (0.5 soft .. 10 sharp).
class BandPass {
 public:
  float process(float input, float centreHz, float q);

 private:
  float low_ = 0.0f;
  float band_ = 0.0f;
};

// A feedback echo run twice round the buffer, so the echo of the loop's end
// is heard at its start. `delaySeconds` > 0, `feedback` 0..0.9, `mix` 0..1.
void loopedEcho(Samples& samples, double delaySeconds, float feedback, float mix);

// Scales to `peak` (0..1) and rounds hard edges with a gentle saturation, so
// the mix never clips whatever the parts add up to.
void masterLevel(Samples& samples, float peak);

// Short fades at both ends of a one-shot clip, so it starts and stops without
// a click. `seconds` per end.
void fadeEnds(Samples& samples, double seconds);

// Blends the last `seconds` of the buffer into its start and drops them, so a
// noisy sound loops without a seam.
void crossfadeLoop(Samples& samples, double seconds);
// How many of `samples` samples a crossfade of `seconds` keeps, without rendering them.
std::size_t crossfadedLength(std::size_t samples, double seconds);

}  // namespace busline::synth
