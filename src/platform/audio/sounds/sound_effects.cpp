#include "platform/audio/sounds/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/instruments.h"
#include "platform/audio/synth/oscillators.h"
#include "platform/audio/synth/patterns.h"
#include "platform/audio/synth/song.h"

namespace busline::sounds {

using synth::Samples;

namespace {

double timeOf(std::size_t i) { return static_cast<double>(i) / synth::kSampleRate; }

// A tone of a few sine partials under an envelope: beeps and chimes.
Samples tone(const std::vector<float>& hz, double seconds, const synth::Envelope& env) {
  Samples out(synth::secondsToSamples(seconds + env.tailSeconds()), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    float sum = 0.0f;
    for (float f : hz) sum += std::sin(synth::kTwoPi * f * t) + 0.25f * std::sin(synth::kTwoPi * 2.0f * f * t);
    out[i] = sum / static_cast<float>(hz.size()) * env.at(t, seconds);
  }
  return out;
}

// Renders a melody on one instrument as a one-shot clip with its full tail.
Samples jingle(synth::Instrument instrument, const synth::NoteList& notes, double bpm, double tailSeconds) {
  double endBeat = 0.0;
  for (const synth::NoteEvent& note : notes) endBeat = std::max(endBeat, note.beat + note.lengthBeats);
  const double secondsPerBeat = 60.0 / bpm;
  Samples out(synth::secondsToSamples(endBeat * secondsPerBeat + tailSeconds), 0.0f);
  std::uint32_t seed = 11;
  for (const synth::NoteEvent& event : notes) {
    synth::Note note{synth::midiToHz(event.midi), event.lengthBeats * secondsPerBeat, event.velocity, seed++};
    synth::mixInto(out, synth::renderNote(instrument, note), synth::secondsToSamples(event.beat * secondsPerBeat),
                   1.0f, false);
  }
  return out;
}

}  // namespace

Samples buttonClick() {
  Samples out(synth::secondsToSamples(0.03), 0.0f);
  synth::Noise noise(7);
  synth::HighPass air;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float body = std::sin(synth::kTwoPi * 1500.0f * t) * std::exp(-t / 0.006f);
    const float tick = air.process(noise.next(), 3000.0f) * std::exp(-t / 0.002f);
    out[i] = body * 0.7f + tick * 0.5f;
  }
  synth::fadeEnds(out, 0.0005);
  synth::masterLevel(out, 0.7f);
  return out;
}

Samples countdownBeep(int count) {
  // 3 sits on A5; 2 and 1 step up a semitone each, building tension.
  const float hz = synth::midiToHz(81.0f + static_cast<float>(3 - count));
  Samples out = tone({hz}, 0.22, synth::Envelope{0.004, 0.15, 0.6f, 0.08});
  synth::masterLevel(out, 0.7f);
  return out;
}

Samples countdownGo() {
  // An octave above the beeps, with a fifth: unmistakably the start.
  const float root = synth::midiToHz(93.0f);
  Samples out = tone({root, root * 1.5f, root * 0.5f}, 0.6, synth::Envelope{0.004, 0.3, 0.5f, 0.3});
  synth::masterLevel(out, 0.75f);
  return out;
}

Samples levelComplete() {
  synth::NoteList notes = synth::melody("C5:2 E5:2 G5:2 C6:6 r:2 A5:2 C6:2 E6:8");
  // The closing chord under the last note.
  for (int tone : synth::chordTones("C", 5)) notes.push_back({4.5, 2.0, static_cast<float>(tone), 0.5f});
  Samples out = jingle(synth::Instrument::Brass, notes, 150.0, 0.4);
  synth::mixInto(out, jingle(synth::Instrument::Bell, synth::melody("r:18 C6:2 G6:2 E6:4"), 150.0, 1.0), 0, 0.3f,
                 false);
  synth::fadeEnds(out, 0.005);
  synth::masterLevel(out, 0.8f);
  return out;
}

Samples levelFail() {
  Samples out = jingle(synth::Instrument::Brass, synth::melody("G4:3 F#4:3 F4:3"), 110.0, 0.3);
  // The last, long note sinks a little and wobbles: the classic "you lost".
  const double start = 9 * synth::kStepBeats * 60.0 / 110.0;
  const std::size_t from = synth::secondsToSamples(start);
  const double length = 1.5;
  Samples last(synth::secondsToSamples(length + 0.3), 0.0f);
  synth::Oscillator saw;
  synth::LowPass filter;
  const synth::Envelope env{0.03, 0.5, 0.8f, 0.3};
  for (std::size_t i = 0; i < last.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float hz = synth::midiToHz(64.0f - 0.5f * t / static_cast<float>(length)) *
                     (1.0f + 0.02f * std::sin(synth::kTwoPi * 6.0f * t));
    const float level = env.at(t, length);
    last[i] = filter.process(saw.saw(hz), 400.0f + 1500.0f * level) * level;
  }
  out.resize(std::max(out.size(), from + last.size()), 0.0f);
  synth::mixInto(out, last, from, 1.0f, false);
  synth::fadeEnds(out, 0.005);
  synth::masterLevel(out, 0.8f);
  return out;
}

Samples engineLoop() {
  // 30 firings a second for exactly one second: the waveform repeats whole,
  // so the loop point is invisible. Harmonics fall off like a muffled exhaust.
  constexpr float kFiringHz = 30.0f;
  Samples out(synth::secondsToSamples(1.0), 0.0f);
  synth::Noise noise(3);
  Samples white(out.size());
  for (float& w : white) w = noise.next();
  // The same noise filtered twice round: the second pass starts from the
  // state the loop's end leaves, so the rumble has no seam.
  Samples grit(out.size());
  synth::LowPass rough;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < white.size(); ++i) grit[i] = rough.process(white[i], 600.0f);
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    float sum = 0.0f;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
      const float h = static_cast<float>(harmonic);
      sum += std::sin(synth::kTwoPi * kFiringHz * h * t + h * 0.7f) / (h * 0.8f + 0.2f);
    }
    // Each firing is a pulse of pressure: the noise rides on it.
    const float pulse = 0.5f + 0.5f * std::sin(synth::kTwoPi * kFiringHz * t);
    out[i] = sum * 0.35f + grit[i] * pulse * 2.0f;
  }
  synth::masterLevel(out, 0.7f);
  return out;
}

Samples hornLoop() {
  // A bus's two-tone air horn: 350 and 440 Hz, whole cycles in one second so
  // the loop has no seam, softened by a low pass.
  Samples out(synth::secondsToSamples(1.0), 0.0f);
  synth::Oscillator low;
  synth::Oscillator high;
  synth::LowPass soften;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float tones = low.square(350.0f) * 0.5f + high.square(440.0f) * 0.5f;
    out[i] = soften.process(tones, 1800.0f);
  }
  synth::masterLevel(out, 0.6f);
  return out;
}

// Far traffic: 8 s and the half second crossfaded over its start to loop it.
constexpr double kAmbienceSeconds = 8.0;
constexpr double kAmbienceSeam = 0.5;

Samples cityAmbience() {
  // A low, slowly breathing rumble of filtered noise, with now and then a
  // faint, distant horn.
  Samples out(synth::secondsToSamples(kAmbienceSeconds + kAmbienceSeam), 0.0f);
  synth::Noise noise(11);
  synth::LowPass rumble;
  synth::BandPass hum;
  synth::Oscillator horn;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float white = noise.next();
    const float swell = 0.75f + 0.25f * std::sin(synth::kTwoPi * 0.125f * t);
    float sample = rumble.process(white, 260.0f) * 2.2f * swell + hum.process(white, 900.0f, 0.8f) * 0.25f;
    // A distant horn at 3.1 s, half a second long.
    if (t > 3.1f && t < 3.6f) sample += horn.square(392.0f) * 0.04f * std::sin(synth::kPi * (t - 3.1f) / 0.5f);
    out[i] = sample;
  }
  synth::crossfadeLoop(out, kAmbienceSeam);
  synth::masterLevel(out, 0.5f);
  return out;
}

double cityAmbienceSeconds() {
  const std::size_t rendered = synth::secondsToSamples(kAmbienceSeconds + kAmbienceSeam);
  return static_cast<double>(synth::crossfadedLength(rendered, kAmbienceSeam)) / synth::kSampleRate;
}

Samples nitroLoop() {
  Samples out(synth::secondsToSamples(2.0 + 0.1), 0.0f);
  synth::Noise noise(5);
  synth::BandPass hiss;
  synth::LowPass rumble;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float white = noise.next();
    // The sweep completes one cycle per loop, so it is the same at both ends.
    const float centre = 2200.0f + 1200.0f * std::sin(synth::kTwoPi * 0.5f * t);
    out[i] = hiss.process(white, centre, 1.5f) * 0.8f + rumble.process(white, 180.0f) * 3.0f;
  }
  synth::crossfadeLoop(out, 0.1);
  synth::masterLevel(out, 0.7f);
  return out;
}

Samples dolphinCall() {
  // A few quick clicks, then a whistle that rises and falls with a fast
  // warble, as a dolphin calls when it leaves the water.
  constexpr double kClicks = 0.2, kWhistle = 0.7;
  Samples out(synth::secondsToSamples(kClicks + kWhistle + 0.05), 0.0f);
  synth::Noise noise(31);
  synth::BandPass click;
  synth::Oscillator whistle;
  synth::Oscillator overtone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float sinceClick = std::fmod(t, 0.035f);
    const float clicks = t < kClicks ? click.process(noise.next(), 5200.0f, 3.0f) * 3.0f * std::exp(-sinceClick / 0.0015f) : 0.0f;
    float call = 0.0f;
    if (t >= kClicks) {
      const float u = (t - static_cast<float>(kClicks)) / static_cast<float>(kWhistle);
      const float hz = 5200.0f + 3600.0f * std::sin(synth::kPi * std::min(u, 1.0f)) + 300.0f * std::sin(synth::kTwoPi * 16.0f * u);
      const float level = std::min(1.0f, u / 0.06f) * std::clamp((1.05f - u) / 0.15f, 0.0f, 1.0f);
      call = (whistle.sine(hz) * 0.8f + overtone.sine(2.0f * hz) * 0.15f) * level;
    }
    out[i] = (clicks + call) * std::min(1.0f, t / 0.003f);  // from silence, without a tick
  }
  synth::masterLevel(out, 0.45f);
  return out;
}

}  // namespace busline::sounds
