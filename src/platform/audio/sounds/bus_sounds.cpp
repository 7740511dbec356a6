#include "platform/audio/sounds/bus_sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/oscillators.h"

namespace busline::sounds {

using synth::Samples;

namespace {

float secondsAt(std::size_t i) { return static_cast<float>(i) / static_cast<float>(synth::kSampleRate); }

// A burst of air: band-passed noise that starts at once and dies away over `decaySeconds`.
float airBurst(synth::Noise& noise, synth::BandPass& band, float t, float decaySeconds, float centreHz) {
  return band.process(noise.next(), centreHz, 0.9f) * std::exp(-t / decaySeconds);
}

// The door leaves rolling on their rail: a low rumble under a soft envelope from `from` to `to` s.
float rail(synth::Noise& noise, synth::LowPass& low, float t, float from, float to) {
  if (t < from || t > to) return low.process(0.0f, 300.0f);
  const float shape = std::sin(synth::kPi * (t - from) / (to - from));
  return low.process(noise.next(), 300.0f) * 2.5f * shape;
}

// A few milliseconds of fade at each end, so a one-shot neither clicks on nor off.
void fadeEnds(Samples& samples) {
  const std::size_t in = synth::secondsToSamples(0.004);
  const std::size_t out = synth::secondsToSamples(0.03);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t fromEnd = samples.size() - 1 - i;
    const float gain = std::min({1.0f, static_cast<float>(i) / static_cast<float>(in),
                                 static_cast<float>(fromEnd) / static_cast<float>(out)});
    samples[i] *= gain;
  }
}

}  // namespace

Samples doorOpen() {
  Samples out(synth::secondsToSamples(0.9), 0.0f);
  synth::Noise noise(21);
  synth::BandPass air;
  synth::LowPass rumble;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    out[i] = airBurst(noise, air, t, 0.18f, 3200.0f) + rail(noise, rumble, t, 0.1f, 0.85f);
  }
  synth::masterLevel(out, 0.6f);
  fadeEnds(out);
  return out;
}

Samples doorClose() {
  Samples out(synth::secondsToSamples(0.9), 0.0f);
  synth::Noise noise(22);
  synth::BandPass air;
  synth::LowPass rumble;
  synth::Oscillator thump;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    float sample = airBurst(noise, air, t, 0.12f, 2600.0f) + rail(noise, rumble, t, 0.05f, 0.7f);
    // The leaves meeting their rubber seal.
    if (t > 0.68f) sample += thump.sine(70.0f) * 0.9f * std::exp(-(t - 0.68f) / 0.06f);
    out[i] = sample;
  }
  synth::masterLevel(out, 0.6f);
  fadeEnds(out);
  return out;
}

Samples brakeAir() {
  Samples out(synth::secondsToSamples(0.8), 0.0f);
  synth::Noise noise(23);
  synth::HighPass hiss;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    const float attack = std::min(1.0f, t / 0.01f);
    out[i] = hiss.process(noise.next(), 2500.0f) * attack * std::exp(-t / 0.3f);
  }
  synth::masterLevel(out, 0.55f);
  fadeEnds(out);
  return out;
}

Samples tyreScreech() {
  // A squeal near 1.1 kHz wavering a little, over band-passed noise; the
  // waver turns whole cycles in the second so the loop has no seam.
  Samples out(synth::secondsToSamples(1.0 + 0.05), 0.0f);
  synth::Noise noise(24);
  synth::BandPass rub;
  synth::Oscillator squeal;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    const float pitch = 1100.0f + 60.0f * std::sin(synth::kTwoPi * 3.0f * t);
    out[i] = squeal.saw(pitch) * 0.35f + rub.process(noise.next(), 1800.0f, 2.0f) * 0.6f;
  }
  synth::crossfadeLoop(out, 0.05);
  synth::masterLevel(out, 0.5f);
  return out;
}

Samples crash() {
  Samples out(synth::secondsToSamples(0.7), 0.0f);
  synth::Noise noise(25);
  synth::LowPass body;
  synth::BandPass metal;
  synth::Oscillator thud;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i);
    const float white = noise.next();
    const float hit = thud.sine(55.0f - 20.0f * t) * std::exp(-t / 0.12f);
    const float crunch = body.process(white, 900.0f) * 2.0f * std::exp(-t / 0.08f);
    const float rattle = metal.process(white, 3800.0f, 4.0f) * 0.5f * std::exp(-t / 0.25f);
    out[i] = hit + crunch + rattle;
  }
  synth::masterLevel(out, 0.9f);
  fadeEnds(out);
  return out;
}

}  // namespace busline::sounds
