/*
 * Turns one note into a mono buffer of samples, choosing a synthesis recipe by instrument. Pitched
 * voices last for the note's gate plus a release tail, while drums have fixed lengths and ignore
 * both pitch and gate. Velocity scales every voice linearly. Oscillators, filters and noise are
 * local to each call, so nothing carries over between notes, and the noise-based voices vary only
 * through the note's seed.
 */
#include "platform/audio/synth/instruments.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/oscillators.h"

namespace busline::synth {

namespace {

Samples buffer(const Note& note, double tailSeconds) {
  return Samples(secondsToSamples(note.gateSeconds + tailSeconds), 0.0f);
}

double timeOf(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Karplus-Strong: a noise burst circulating in a delay line one period long,
// averaged a little on each pass, rings like a plucked string.
Samples pluck(const Note& note) {
  Samples out = buffer(note, 0.6);
  // The delay line holds whole samples, so the pitch is quantised: a quotient of 100.2 becomes
  // 100. The floor of 2 keeps `at` and `next` apart for very high notes. The pitch must be above
  // zero, since it divides.
  const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / note.hz));
  Samples line(period);
  Noise noise(note.seed);
  LowPass soften;
  for (float& s : line) s = soften.process(noise.next(), 4000.0f);
  const std::size_t release = secondsToSamples(note.gateSeconds);
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (at + 1) % period;
    // After the gate the string is damped by the player's hand.
    const float keep = i < release ? 0.996f : 0.97f;
    const float value = line[at];
    // Each cell is rewritten once per period, so higher notes fade sooner: at 440 Hz, 0.996 alone
    // leaves about 0.17 of the level after a second, while 0.97 leaves about 0.26 after a tenth.
    // Averaging neighbours removes the high partials first. The old value was read above, so the
    // output is the string before this pass.
    line[at] = keep * 0.5f * (line[at] + line[next]);
    out[i] = value * note.velocity;
    at = next;
  }
  // The line starts on noise and may still be ringing when the buffer ends; the short fades
  // prevent a click at either edge.
  fadeEnds(out, 0.002);
  return out;
}

// Two-operator FM: a sine modulated at `ratio` times the pitch, the
// modulation fading so the attack is bright and the body soft.
Samples fm(const Note& note, float ratio, float index, double indexDecay, const Envelope& env) {
  Samples out = buffer(note, env.tailSeconds());
  Oscillator modulatorOsc;
  float carrierPhase = 0.0f;  // turns
  const float carrierStep = note.hz / kSampleRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float modIndex = index * static_cast<float>(std::exp(-t / indexDecay));
    const float modulator = modulatorOsc.sine(note.hz * ratio);
    // The modulation index is in radians and the phase in turns, hence the division: an index of
    // 1.6 swings the phase by up to about 0.25 turn either way.
    const float carrier = sineTurns(carrierPhase + modIndex * modulator / kTwoPi);
    carrierPhase += carrierStep;
    // Dropping the whole turns keeps the phase below 1, so float precision does not wear away over
    // a long note.
    carrierPhase -= static_cast<float>(static_cast<int>(carrierPhase));
    out[i] = carrier * env.at(t, note.gateSeconds) * note.velocity;
  }
  return out;
}

Samples electricPiano(const Note& note) {
  Samples body = fm(note, 1.0f, 1.6f, 0.35, Envelope{0.004, 1.2, 0.25f, 0.35});
  // A quiet high "tine" partial gives the struck-key shimmer.
  Samples tine = fm(note, 14.0f, 0.8f, 0.05, Envelope{0.001, 0.08, 0.0f, 0.05});
  // The tine has the shorter tail, 0.05 s against 0.35 s, so it fits within the body's buffer.
  mixInto(body, tine, 0, 0.08f, false);
  return body;
}

Samples bell(const Note& note) {
  // The ratio of 3.5 puts partials off the harmonic series, which sounds metallic. With a sustain
  // of 0 the bell dies away even while the note is held.
  return fm(note, 3.5f, 2.2f, 0.8, Envelope{0.002, 1.4, 0.0f, 0.9});
}

Samples pad(const Note& note) {
  // The attack is slow: a gate shorter than 0.35 s never reaches full level, and the release then
  // falls from whatever level was reached.
  const Envelope env{0.35, 0.8, 0.8f, 0.6};
  Samples out = buffer(note, env.tailSeconds());
  // Different starting phases keep the three saws from lining up at the onset; the 0.4% detuning
  // then makes them drift against each other, by about 1.8 Hz at 440 Hz.
  Oscillator a(0.0f), b(0.33f), c(0.66f);
  LowPass filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float raw = a.saw(note.hz * 0.996f) + b.saw(note.hz) + c.saw(note.hz * 1.004f);
    // The slow sweep moves in steps of 64 samples (1.5 ms): inaudible, and
    // the filter need not be worked out again every sample.
    const double sweepTime = static_cast<double>(i & ~std::size_t{63}) / kSampleRate;
    const float sweep = 900.0f + 600.0f * std::sin(kTwoPi * 0.3f * static_cast<float>(sweepTime));
    out[i] = filter.process(raw / 3.0f, sweep) * env.at(t, note.gateSeconds) * note.velocity;
  }
  return out;
}

Samples bass(const Note& note) {
  const Envelope env{0.004, 0.25, 0.6f, 0.08};
  Samples out = buffer(note, env.tailSeconds());
  Oscillator sub, edge;
  LowPass filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float level = env.at(t, note.gateSeconds);
    // The envelope also opens the filter, from 1200 Hz at the peak to 840 Hz at the 0.6 sustain,
    // so the edge dulls as the note settles. The sine bypasses the filter and keeps the low end
    // steady.
    const float tone = sub.sine(note.hz) * 0.8f + filter.process(edge.saw(note.hz), 300.0f + 900.0f * level) * 0.5f;
    out[i] = tone * level * note.velocity;
  }
  return out;
}

Samples lead(const Note& note) {
  const Envelope env{0.02, 0.3, 0.7f, 0.15};
  Samples out = buffer(note, env.tailSeconds());
  Oscillator osc;
  LowPass filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Vibrato comes in after a moment, as a singer's would.
    const float depth = static_cast<float>(std::min(t / 0.4, 1.0)) * 0.004f;
    const float hz = note.hz * (1.0f + depth * std::sin(kTwoPi * 5.5f * static_cast<float>(t)));
    out[i] = filter.process(osc.square(hz), 1800.0f) * env.at(t, note.gateSeconds) * note.velocity * 0.6f;
  }
  return out;
}

Samples brass(const Note& note) {
  const Envelope env{0.03, 0.2, 0.75f, 0.25};
  Samples out = buffer(note, env.tailSeconds());
  Oscillator a, b(0.5f);
  LowPass filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float level = env.at(t, note.gateSeconds);
    const float raw = 0.5f * (a.saw(note.hz) + b.saw(note.hz * 1.003f));
    // Level acts twice, on loudness and on cutoff: 3500 Hz at the peak, 2750 Hz at the 0.75
    // sustain. Louder moments are therefore brighter too.
    out[i] = filter.process(raw, 500.0f + 3000.0f * level) * level * note.velocity;
  }
  return out;
}

Samples kick(const Note& note) {
  Samples out(secondsToSamples(0.45), 0.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    const float hz = 48.0f + 110.0f * std::exp(-t / 0.035f);
    // The pitch drops from 158 Hz towards 48 Hz, so phase is summed sample by sample; multiplying
    // the current pitch by time would bend the sweep. The clip spans only about 25 turns, so the
    // phase needs no wrapping.
    phase += hz / kSampleRate;
    const float body = std::sin(kTwoPi * phase) * std::exp(-t / 0.16f);
    const float click = std::exp(-t / 0.002f) * 0.3f;
    out[i] = (body + click) * note.velocity;
  }
  return out;
}

// The two filters in series leave the band between `lowCut` and `highCut`. An equal seed repeats
// the same noise exactly.
Samples noiseHit(const Note& note, double seconds, double decay, float lowCut, float highCut) {
  Samples out(secondsToSamples(seconds), 0.0f);
  Noise noise(note.seed);
  HighPass high;
  LowPass low;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float shaped = low.process(high.process(noise.next(), lowCut), highCut);
    out[i] = shaped * static_cast<float>(std::exp(-t / decay)) * note.velocity;
  }
  return out;
}

Samples snare(const Note& note) {
  Samples out = noiseHit(note, 0.3, 0.07, 1200.0f, 9000.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(timeOf(i));
    out[i] += std::sin(kTwoPi * 185.0f * t) * std::exp(-t / 0.05f) * 0.6f * note.velocity;
  }
  return out;
}

Samples clap(const Note& note) {
  // Three quick slaps and a short room tail: several hands, not one.
  Samples out(secondsToSamples(0.35), 0.0f);
  for (int slap = 0; slap < 3; ++slap) {
    Note hit = note;
    // Each slap needs its own noise, or the overlapping copies would sound like one slap echoed.
    // Seed 11 gives 77, 78 and 79, and seed 12 starts at 84, so neighbouring claps share none.
    hit.seed = note.seed * 7u + static_cast<std::uint32_t>(slap);
    const Samples one = noiseHit(hit, 0.02, 0.006, 900.0f, 3500.0f);
    mixInto(out, one, secondsToSamples(0.011 * slap), 0.8f, false);
  }
  // The tail enters one 11 ms step after the last slap and ends at 0.333 s, inside the 0.35 s
  // buffer.
  mixInto(out, noiseHit(note, 0.3, 0.08, 900.0f, 3500.0f), secondsToSamples(0.033), 0.6f, false);
  return out;
}

}  // namespace

bool isDrum(Instrument instrument) {
  // Relies on the enum's order: drums sit from Kick onwards, so a new pitched instrument has to be
  // declared before it.
  return instrument >= Instrument::Kick;
}

Samples renderNote(Instrument instrument, const Note& note) {
  switch (instrument) {
    case Instrument::Pluck: return pluck(note);
    case Instrument::ElectricPiano: return electricPiano(note);
    case Instrument::Bell: return bell(note);
    case Instrument::Pad: return pad(note);
    case Instrument::Bass: return bass(note);
    case Instrument::Lead: return lead(note);
    case Instrument::Brass: return brass(note);
    case Instrument::Kick: return kick(note);
    case Instrument::Snare: return snare(note);
    case Instrument::Clap: return clap(note);
    case Instrument::HatClosed: return noiseHit(note, 0.08, 0.015, 7000.0f, 16000.0f);
    case Instrument::HatOpen: return noiseHit(note, 0.35, 0.09, 7000.0f, 16000.0f);
  }
  // Reached only for a value that matches no case; the result is an empty buffer.
  return {};
}

}  // namespace busline::synth
