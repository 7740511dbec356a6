#pragma once
// The instruments the game's music and jingles are played on. Each renders one
// note into its own buffer: `gateSeconds` is how long the key is held, the
// buffer also holds the release tail after it.

#include <cstdint>

#include "platform/audio/synth/signal.h"

namespace busline::synth {

enum class Instrument {
  Pluck,          // plucked string (Karplus-Strong): arpeggios, guitar-like lines
  ElectricPiano,  // soft two-operator FM keys: chords
  Bell,           // bright FM bell with a long ring: sparkles, snow theme
  Pad,            // three detuned, filtered saws with a slow swell: held chords
  Bass,           // round sine-and-saw bass
  Lead,           // mellow square lead with vibrato: melodies
  Brass,          // filtered saw with a bright attack: fanfares
  Kick,           // drums from here on ignore the pitch
  Snare,
  Clap,
  HatClosed,
  HatOpen,
};

struct Note {
  float hz = 440.0f;
  double gateSeconds = 0.25;
  float velocity = 1.0f;       // 0..1
  std::uint32_t seed = 1;      // noise seed, so repeated hits can differ a little
};

Samples renderNote(Instrument instrument, const Note& note);

bool isDrum(Instrument instrument);

}  // namespace busline::synth
