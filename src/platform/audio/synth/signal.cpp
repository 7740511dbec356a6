/*
 * Shapes sound at two levels. The noise source and the filters work one sample at a time and carry
 * state between calls, so each needs its own object per signal and its samples in order. The
 * remaining functions edit a whole buffer in place, and crossfadeLoop is the one that also
 * shortens it.
 */
#include "platform/audio/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace busline::synth {

// A non-zero state stays non-zero under these shifts, which is why the constructor replaces a zero
// seed. Dividing by 2^31 gives 0..2, then the offset centres it.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void mixInto(Samples& target, const Samples& source, std::size_t offset, float gain, bool wrap) {
  const std::size_t size = target.size();
  if (size == 0) return;
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= size) {
      if (!wrap) break;
      // Modulo rather than one subtraction, since a source longer than the target may go round
      // several times.
      at %= size;
    }
    target[at] += source[i] * gain;
  }
}

namespace {
float onePoleCoefficient(float cutoffHz) {
  const float clamped = std::clamp(cutoffHz, 1.0f, 0.45f * kSampleRate);
  return 1.0f - std::exp(-kTwoPi * clamped / kSampleRate);
}
}  // namespace

float LowPass::process(float input, float cutoffHz) {
  if (cutoffHz != cutoff_) {
    cutoff_ = cutoffHz;
    coefficient_ = onePoleCoefficient(cutoffHz);
  }
  state_ += coefficient_ * (input - state_);
  return state_;
}

float HighPass::process(float input, float cutoffHz) {
  return input - low_.process(input, cutoffHz);
}

float BandPass::process(float input, float centreHz, float q) {
  // Chamberlin state-variable filter; stable while f stays well below 1.
  const float f = 2.0f * std::sin(kPi * std::clamp(centreHz, 10.0f, 0.2f * kSampleRate) / kSampleRate);
  const float damping = 1.0f / std::max(q, 0.5f);
  // Uses the band value from the previous sample; the new one depends on this result.
  low_ += f * band_;
  const float high = input - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

void loopedEcho(Samples& samples, double delaySeconds, float feedback, float mix) {
  const std::size_t size = samples.size();
  const std::size_t delay = std::max<std::size_t>(1, secondsToSamples(delaySeconds));
  if (size == 0 || delay >= size) return;
  // The echo line is the wet signal only; two passes let the second one see
  // the echoes of the loop's tail at its head.
  Samples line(size, 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < size; ++i) {
      // Adding `size` first keeps the unsigned subtraction from underflowing: with size 100, delay
      // 30 and i 10 this reads 80.
      const std::size_t from = (i + size - delay) % size;
      line[i] = (samples[from] + line[from]) * feedback;
    }
  }
  for (std::size_t i = 0; i < size; ++i) samples[i] += line[i] * mix;
}

void masterLevel(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence would otherwise divide by zero below.
  if (loudest <= 0.0f) return;
  // tanh(1.2) is about 0.83: scale so the loudest sample lands on `peak`.
  const float drive = 1.2f / loudest;
  const float outGain = peak / std::tanh(1.2f);
  for (float& s : samples) s = std::tanh(s * drive) * outGain;
}

void fadeEnds(Samples& samples, double seconds) {
  // Capped at half the clip so the two fades never overlap.
  const std::size_t length = std::min(secondsToSamples(seconds), samples.size() / 2);
  for (std::size_t i = 0; i < length; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(length);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

std::size_t crossfadedLength(std::size_t samples, double seconds) {
  return samples - std::min(secondsToSamples(seconds), samples / 2);
}

void crossfadeLoop(Samples& samples, double seconds) {
  const std::size_t keep = crossfadedLength(samples.size(), seconds);
  const std::size_t length = samples.size() - keep;
  if (length == 0) return;
  for (std::size_t i = 0; i < length; ++i) {
    // At i = 0 the result is samples[keep], the natural successor of samples[keep - 1], which
    // becomes the last sample. The overlap is at most half, so the tail is read before anything
    // overwrites it.
    const float t = static_cast<float>(i) / static_cast<float>(length);
    // Equal-power blend keeps the level steady through the seam.
    samples[i] = samples[i] * std::sin(t * kPi * 0.5f) + samples[keep + i] * std::cos(t * kPi * 0.5f);
  }
  samples.resize(keep);
}

}  // namespace busline::synth
