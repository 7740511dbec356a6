#pragma once
// A song as data: parts of timed notes on instruments, rendered into one
// seamless loop whose length is exactly the song's bars.

#include <string>
#include <vector>

#include "platform/audio/synth/instruments.h"

namespace busline::synth {

struct NoteEvent {
  double beat = 0.0;         // start, in beats from the loop start
  double lengthBeats = 1.0;  // how long the key is held
  float midi = 60.0f;        // pitch as a MIDI note number (60 = middle C); drums ignore it
  float velocity = 1.0f;     // 0..1
};

using NoteList = std::vector<NoteEvent>;

struct Part {
  Instrument instrument = Instrument::Pluck;
  float gain = 1.0f;
  NoteList notes;
};

struct Echo {
  double beats = 0.75;   // delay time; a dotted eighth sits nicely behind most beats
  float feedback = 0.3f;
  float mix = 0.0f;      // 0 = no echo
};

struct Song {
  std::string title;
  double bpm = 120.0;
  int bars = 8;          // of four beats
  std::vector<Part> parts;
  Echo echo;
};

double songBeats(const Song& song);
double songSeconds(const Song& song);

// Note tails that run past the end are folded onto the start, so the clip
// loops without a gap or a cut-off.
Samples renderSong(const Song& song);

}  // namespace busline::synth
