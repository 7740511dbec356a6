/*
 * Writes each loop as note data: a chord progression, a tune and a set of one-bar step patterns,
 * gathered into a Song that gives every part its instrument and gain. No audio is rendered here;
 * that happens when the Song is handed to the synth. The chord parts and drums take their length
 * from the progression, eight chords of 4 beats or 32 beats in all, while the tune is a
 * hand-written string that has to be kept to the same length. A step is a quarter beat, so 16
 * pattern characters span one chord and a full tune needs 128 steps.
 */
#include "platform/audio/sounds/music_tracks.h"

#include "platform/audio/synth/patterns.h"

namespace busline::sounds {

using synth::Instrument;
using synth::NoteList;
using synth::Progression;

namespace {

// Drum parts share the song's length; pitches are ignored for drums.
synth::Part drum(Instrument instrument, float gain, const char* steps, double beats) {
  // Callers pass the progression's total so the drums end with the harmony: a 16-step bar lasts 4
  // beats and fits eight times into 32.
  return {instrument, gain, synth::rhythm(steps, beats)};
}

}  // namespace

synth::Song cityCruiseSong() {
  const Progression chords{{"Cmaj7", "Am7", "Dm7", "G7", "Cmaj7", "Am7", "Fmaj7", "G7"}, 4.0};
  const double beats = chords.totalBeats();
  // The numbers after the colons are steps and add up to 16 per chord: 4+2+2+4+4 over Cmaj7, then
  // 6+2+4+4 over Am7. Rests count as well, so the closing r:8 is what brings the last bar to 16.
  const NoteList tune = synth::melody(
      "E5:4 G5:2 B5:2 A5:4 G5:4  E5:6 C5:2 D5:4 E5:4  F5:4 A5:2 C6:2 A5:4 F5:4  D5:6 B4:2 D5:4 G5:4 "
      "E5:4 G5:2 B5:2 C6:4 B5:2 G5:2  A5:6 G5:2 E5:4 C5:4  F5:4 A5:4 C6:4 E5:4  D5:8 r:8");
  // At 100 bpm a beat lasts 0.6 s, so the 32 beats loop after 19.2 s. A change of tempo or chord
  // count moves that length.
  synth::Song song{"city cruise", 100.0, 8, {}, {0.75, 0.25f, 0.25f}};
  song.parts = {
      {Instrument::ElectricPiano, 0.45f, synth::strum(chords, 4, "x.....x.....x...", 1.2)},
      {Instrument::Pad, 0.25f, synth::strum(chords, 3, "x...............", 3.8)},
      {Instrument::Bass, 0.7f, synth::bassline(chords, 2, "r.....5...r.o...")},
      {Instrument::Pluck, 0.6f, tune},
      drum(Instrument::Kick, 0.8f, "x.......x.x.....", beats),
      drum(Instrument::Snare, 0.35f, "....x.......x...", beats),
      drum(Instrument::HatClosed, 0.18f, "x.o.x.o.x.o.x.oo", beats),
  };
  return song;
}

synth::Song sunnyRampsSong() {
  const Progression chords{{"D", "A", "Bm", "G", "D", "A", "Bm", "G"}, 4.0};
  const double beats = chords.totalBeats();
  const NoteList tune = synth::melody(
      "F#5:4 A5:4 D6:6 A5:2  C#6:4 E6:4 C#6:4 A5:4  D6:6 C#6:2 B5:4 F#5:4  G5:4 A5:4 B5:4 D6:4 "
      "A5:4 F#5:4 A5:4 D6:4  E6:6 D6:2 C#6:4 A5:4  B5:4 D6:4 F#6:4 E6:4  D6:8 B5:4 A5:4");
  synth::Song song{"sunny ramps", 124.0, 8, {}, {0.75, 0.2f, 0.15f}};
  // The electric piano strikes at steps 2, 6, 10 and 14, halfway between the kicks at 0, 4, 8 and
  // 12.
  song.parts = {
      {Instrument::Pluck, 0.35f, synth::arpeggiate(chords, 4, "0123012301230123", 0.3)},
      {Instrument::ElectricPiano, 0.3f, synth::strum(chords, 4, "..x...x...x...x.", 0.3)},
      {Instrument::Bass, 0.75f, synth::bassline(chords, 2, "r..r..r.o..r.5..")},
      {Instrument::Lead, 0.45f, tune},
      drum(Instrument::Kick, 0.9f, "x...x...x...x...", beats),
      drum(Instrument::Clap, 0.45f, "....x.......x...", beats),
      drum(Instrument::HatClosed, 0.2f, "o.x.o.x.o.x.o.x.", beats),
  };
  return song;
}

synth::Song rainyRampsSong() {
  const Progression chords{{"Am7", "Fmaj7", "Cmaj7", "G", "Am7", "Fmaj7", "Cmaj7", "Em7"}, 4.0};
  const double beats = chords.totalBeats();
  const NoteList tune = synth::melody(
      "E5:8 C5:4 B4:4  A4:8 C5:4 E5:4  G5:8 E5:4 D5:4  B4:12 r:4 "
      "E5:8 C5:4 B4:4  A4:8 C5:4 F5:4  E5:8 G5:4 D5:4  E5:12 r:4");
  synth::Song song{"rainy ramps", 100.0, 8, {}, {1.5, 0.35f, 0.3f}};
  // The lone snare at step 8, the third beat, replaces the usual pair at steps 4 and 12 and makes
  // the song feel half as fast.
  song.parts = {
      {Instrument::Pad, 0.35f, synth::strum(chords, 3, "x...............", 3.9)},
      {Instrument::ElectricPiano, 0.35f, synth::arpeggiate(chords, 4, "0.1.2.3.2.1.0.2.", 0.8)},
      {Instrument::Bell, 0.3f, tune},
      {Instrument::Bass, 0.6f, synth::bassline(chords, 2, "r.......r...5...")},
      drum(Instrument::Kick, 0.7f, "x.........x.....", beats),
      drum(Instrument::Snare, 0.4f, "........x.......", beats),
      drum(Instrument::HatClosed, 0.12f, "o.o.o.o.o.o.o.o.", beats),
  };
  return song;
}

synth::Song snowRampsSong() {
  const Progression chords{{"G", "D", "Em", "C", "G", "D", "Em", "C"}, 4.0};
  const double beats = chords.totalBeats();
  const NoteList tune = synth::melody(
      "B5:4 D6:4 G5:4 A5:4  F#5:6 A5:2 D6:4 A5:4  G5:4 B5:4 E6:4 D6:4  C6:6 B5:2 A5:4 G5:4 "
      "B5:4 D6:4 G6:4 F#6:4  E6:4 D6:4 A5:4 F#5:4  G5:4 E5:4 B5:4 G5:4  A5:8 G5:8");
  synth::Song song{"snow ramps", 110.0, 8, {}, {0.5, 0.3f, 0.2f}};
  // The bell arpeggio sounds on every second step, so its gain of 0.2 is kept well under the
  // tune's 0.55.
  song.parts = {
      {Instrument::Bell, 0.2f, synth::arpeggiate(chords, 4, "0.2.1.2.3.2.1.2.", 0.5)},
      {Instrument::Pad, 0.3f, synth::strum(chords, 3, "x...............", 3.9)},
      {Instrument::Pluck, 0.55f, tune},
      {Instrument::Bass, 0.6f, synth::bassline(chords, 2, "r...r...5...r...")},
      drum(Instrument::Kick, 0.7f, "x.......x.......", beats),
      drum(Instrument::Snare, 0.3f, "....x.......x...", beats),
      drum(Instrument::HatClosed, 0.08f, "xoooxoooxoooxooo", beats),
  };
  return song;
}

synth::Song danceSong() {
  const Progression chords{{"Fm", "Db", "Ab", "Eb", "Fm", "Db", "Ab", "Eb"}, 4.0};
  const double beats = chords.totalBeats();
  const NoteList hook = synth::melody(
      "C6:2 r:2 C6:2 Ab5:2 r:2 F5:2 Ab5:2 C6:2  Db6:2 r:2 C6:2 Ab5:2 r:2 F5:4 r:2 "
      "Eb6:2 r:2 Eb6:2 C6:2 r:2 Ab5:2 C6:2 Eb6:2  Db6:4 C6:4 Bb5:4 G5:4");
  // The append below changes its first argument, so the hook is copied and stays intact for the
  // shifted repeat.
  NoteList twice = hook;
  // 16.0 is the hook's own length, 64 steps of a quarter beat. The repeat thus starts where the
  // first pass ends and finishes at beat 32, and since the chords also come round after 16 beats
  // it meets the same harmony. A hook of another length needs another shift.
  synth::append(twice, synth::shifted(hook, 16.0));
  synth::Song song{"dance", 128.0, 8, {}, {0.75, 0.2f, 0.15f}};
  song.parts = {
      {Instrument::Brass, 0.3f, synth::strum(chords, 4, "x..x..x...x..x..", 0.25)},
      {Instrument::Bass, 0.8f, synth::bassline(chords, 2, "..r...r...r...o.")},
      {Instrument::Lead, 0.45f, twice},
      drum(Instrument::Kick, 1.0f, "x...x...x...x...", beats),
      drum(Instrument::Clap, 0.5f, "....x.......x...", beats),
      drum(Instrument::HatOpen, 0.18f, "..x...x...x...x.", beats),
      drum(Instrument::HatClosed, 0.12f, "oooooooooooooooo", beats),
  };
  return song;
}

}  // namespace busline::sounds
