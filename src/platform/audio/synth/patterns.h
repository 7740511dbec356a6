#pragma once
// Short text notations that turn into note lists, so each song reads like a
// lead sheet. Steps are sixteenth notes (a quarter of a beat); every pattern
// repeats to fill the span it is given. A malformed pattern throws
// std::invalid_argument naming the bad token: songs are compiled-in data.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth/song.h"

namespace busline::synth {

inline constexpr double kStepBeats = 0.25;

// Chord symbols: root (C, F#, Bb...) then "", "m", "7", "m7", "maj7", "sus2",
// "sus4" or "add9". Returns MIDI notes from the root in `octave` (4 holds
// middle C) upwards.
std::vector<int> chordTones(std::string_view symbol, int octave);

// A note name with octave ("C4", "F#5", "Bb3") as a MIDI number.
int noteNumber(std::string_view name);

struct Progression {
  std::vector<std::string> chords;
  double beatsPerChord = 4.0;
  double totalBeats() const { return beatsPerChord * static_cast<double>(chords.size()); }
};

// Drum or one-pitch rhythm: 'x' hit, 'o' soft hit, '.' rest, repeated over
// `totalBeats`.
NoteList rhythm(std::string_view steps, double totalBeats, float midi = 60.0f);

// Whole chords on the steps marked 'x' ('o' softer), each held `gateBeats`.
NoteList strum(const Progression& progression, int octave, std::string_view steps, double gateBeats);

// Broken chords: each step is a digit naming a chord tone (0 = root; past the
// chord's size it climbs an octave) or '.' for a rest; each note is held
// `gateBeats`.
NoteList arpeggiate(const Progression& progression, int octave, std::string_view steps, double gateBeats);

// Bass: 'r' root, '5' fifth, 'o' root an octave up, '.' rest; each note is
// held until just before the next one.
NoteList bassline(const Progression& progression, int octave, std::string_view steps);

// A melody as space-separated tokens "E5:2" (note and length in steps) or
// "r:4" for a rest, from `startBeat` on.
NoteList melody(std::string_view score, double startBeat = 0.0);

// The same notes moved by `beats`, to repeat a phrase later in the song.
NoteList shifted(NoteList notes, double beats);

void append(NoteList& into, const NoteList& more);

}  // namespace busline::synth
