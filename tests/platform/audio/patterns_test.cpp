#include "platform/audio/synth/patterns.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace busline::synth {
namespace {

TEST(NoteNames, MapToMidiNumbers) {
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"E5", 76}, {"C-1", 0}, {"G9", 127}};
  for (const auto& c : cases) EXPECT_EQ(noteNumber(c.name), c.midi) << c.name;
}

TEST(ChordSymbols, GiveTheirTonesFromTheRoot) {
  const struct {
    const char* symbol;
    std::vector<int> tones;
  } cases[] = {
      {"C", {48, 52, 55}},          {"Am", {57, 60, 64}},         {"G7", {55, 59, 62, 65}},
      {"Fmaj7", {53, 57, 60, 64}},  {"Dm7", {50, 53, 57, 60}},    {"F#m", {54, 57, 61}},
      {"Bb", {58, 62, 65}},         {"Dsus4", {50, 55, 57}},      {"Cadd9", {48, 52, 55, 62}},
  };
  for (const auto& c : cases) EXPECT_EQ(chordTones(c.symbol, 3), c.tones) << c.symbol;
}

TEST(Patterns, RejectMalformedTokensByName) {
  EXPECT_THROW(chordTones("H", 4), std::invalid_argument);
  EXPECT_THROW(chordTones("Cdim", 4), std::invalid_argument);
  EXPECT_THROW(melody("C5"), std::invalid_argument);
  EXPECT_THROW(melody("C5:x"), std::invalid_argument);
  EXPECT_THROW(rhythm("x.q.", 4.0), std::invalid_argument);
  try {
    melody("E5:2 Q5:2");
    FAIL() << "expected a throw";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("Q5"), std::string::npos) << error.what();
  }
}

TEST(Melody, PlacesNotesOneAfterAnotherAndSkipsRests) {
  const NoteList notes = melody("C5:2 r:2 E5:4 G5:1", 8.0);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
  EXPECT_DOUBLE_EQ(notes[1].beat, 9.0);  // 2 + 2 sixteenths later
  EXPECT_DOUBLE_EQ(notes[2].beat, 10.0);
  EXPECT_FLOAT_EQ(notes[1].midi, 76.0f);
  EXPECT_LT(notes[1].lengthBeats, 1.0);  // a little short of its four steps, so notes are heard apart
  EXPECT_GT(notes[1].lengthBeats, 0.8);
}

TEST(Rhythm, RepeatsOverTheSpanWithSoftHits) {
  const NoteList hits = rhythm("x.o.", 4.0);  // one beat of pattern over four beats
  ASSERT_EQ(hits.size(), 8u);
  EXPECT_DOUBLE_EQ(hits[1].beat, 0.5);
  EXPECT_DOUBLE_EQ(hits[7].beat, 3.5);
  EXPECT_GT(hits[0].velocity, hits[1].velocity);
}

TEST(Progressions, FollowTheChordOfEachSpan) {
  const Progression chords{{"C", "G"}, 2.0};
  const NoteList bass = bassline(chords, 2, "r.5.");
  ASSERT_EQ(bass.size(), 8u);
  EXPECT_FLOAT_EQ(bass[0].midi, 36.0f);  // C2
  EXPECT_FLOAT_EQ(bass[1].midi, 43.0f);  // its fifth
  EXPECT_FLOAT_EQ(bass[2].midi, 36.0f);  // the pattern repeats within the chord
  EXPECT_FLOAT_EQ(bass[4].midi, 43.0f);  // G2, the second chord
  EXPECT_NEAR(bass[0].lengthBeats, 0.45, 1e-9);  // held up to just before the next note

  const NoteList arp = arpeggiate(chords, 4, "0123", 0.25);
  ASSERT_EQ(arp.size(), 16u);
  EXPECT_FLOAT_EQ(arp[3].midi, 72.0f);  // past the triad: the root an octave up
  EXPECT_FLOAT_EQ(arp[8].midi, 67.0f);  // G4 once the second chord begins

  const NoteList chordsHit = strum(chords, 4, "x...", 1.0);
  EXPECT_EQ(chordsHit.size(), 4u * 3u);  // a triad on every beat
}

}  // namespace
}  // namespace busline::synth
