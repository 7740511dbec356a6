/*
 * Turns step strings, chord symbols and note tokens into lists of timed notes measured in beats.
 * The rhythm, strum, arpeggio and bass builders share one walk, which crosses the progression a
 * sixteenth at a time and hands a lambda the step character, its beat and its chord index; the
 * lambda decides what to add. A melody keeps its own beat counter instead. No state is kept
 * between calls.
 */
#include "platform/audio/synth/patterns.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace busline::synth {

namespace {

[[noreturn]] void badToken(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

// Semitones above C of a root letter with an optional '#' or 'b'; `used`
// tells how many characters it took.
int rootSemitone(std::string_view text, std::size_t& used) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') badToken("note name", text);
  int semitone = kLetters[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && text[1] == '#') {
    ++semitone;
    used = 2;
  } else if (text.size() > 1 && text[1] == 'b') {
    --semitone;
    used = 2;
  }
  // Not folded into 0..11: Cb gives -1 and B# gives 12, so once the octave is added Cb4 becomes
  // 59, just below C4, and B#4 becomes 72.
  return semitone;
}

// Semitones above the root, which has to come first: bassline takes the front tone as its root and
// arpeggiate picks tones by position. `symbol` is only quoted in the error.
std::vector<int> qualityIntervals(std::string_view quality, std::string_view symbol) {
  if (quality.empty()) return {0, 4, 7};
  if (quality == "m") return {0, 3, 7};
  if (quality == "7") return {0, 4, 7, 10};
  if (quality == "m7") return {0, 3, 7, 10};
  if (quality == "maj7") return {0, 4, 7, 11};
  if (quality == "sus2") return {0, 2, 7};
  if (quality == "sus4") return {0, 5, 7};
  if (quality == "add9") return {0, 4, 7, 14};
  badToken("chord symbol", symbol);
}

// All of `text` must be one number: an empty string or trailing characters throw. A minus sign is
// accepted, so "C-1" is note 0. `token` is the wider text to quote in the error.
int parseInt(std::string_view text, std::string_view token) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) badToken("number in", token);
  return value;
}

float stepVelocity(char step) { return step == 'o' ? 0.55f : 1.0f; }

// Calls `each(step, beat, chordIndex)` for every step of the repeated
// pattern across the progression.
template <class Each>
void walkSteps(const Progression& progression, std::string_view steps, Each each) {
  if (steps.empty()) badToken("empty pattern", steps);
  const double total = progression.totalBeats();
  std::size_t index = 0;
  // Quarters add up exactly in binary, so `beat` doesn't drift; the small margin stops a total
  // that rounding left slightly high from gaining an extra step.
  for (double beat = 0.0; beat < total - 1e-9; beat += kStepBeats, ++index) {
    // The index runs on across chord changes: a 12-step pattern over four-beat chords (16 steps
    // each) enters the second chord at index 4, not 0.
    const char step = steps[index % steps.size()];
    const auto chord = static_cast<std::size_t>(beat / progression.beatsPerChord);
    each(step, beat, chord);
  }
}

}  // namespace

int noteNumber(std::string_view name) {
  std::size_t used = 0;
  const int semitone = rootSemitone(name, used);
  const int octave = parseInt(name.substr(used), name);
  return (octave + 1) * 12 + semitone;
}

std::vector<int> chordTones(std::string_view symbol, int octave) {
  std::size_t used = 0;
  const int root = (octave + 1) * 12 + rootSemitone(symbol, used);
  std::vector<int> tones = qualityIntervals(symbol.substr(used), symbol);
  for (int& tone : tones) tone += root;
  return tones;
}

NoteList rhythm(std::string_view steps, double totalBeats, float midi) {
  NoteList notes;
  Progression whole{{"C"}, totalBeats};
  walkSteps(whole, steps, [&](char step, double beat, std::size_t) {
    if (step == '.') return;
    if (step != 'x' && step != 'o') badToken("rhythm step", std::string_view(&step, 1));
    notes.push_back({beat, kStepBeats, midi, stepVelocity(step)});
  });
  return notes;
}

NoteList strum(const Progression& progression, int octave, std::string_view steps, double gateBeats) {
  NoteList notes;
  walkSteps(progression, steps, [&](char step, double beat, std::size_t chord) {
    if (step == '.') return;
    if (step != 'x' && step != 'o') badToken("strum step", std::string_view(&step, 1));
    for (int tone : chordTones(progression.chords[chord], octave)) {
      notes.push_back({beat, gateBeats, static_cast<float>(tone), stepVelocity(step) * 0.7f});
    }
  });
  return notes;
}

NoteList arpeggiate(const Progression& progression, int octave, std::string_view steps, double gateBeats) {
  NoteList notes;
  walkSteps(progression, steps, [&](char step, double beat, std::size_t chord) {
    if (step == '.') return;
    if (!std::isdigit(static_cast<unsigned char>(step))) badToken("arpeggio step", std::string_view(&step, 1));
    const std::vector<int> tones = chordTones(progression.chords[chord], octave);
    const auto degree = static_cast<std::size_t>(step - '0');
    // On a C triad in octave 4, digit 4 gives 4 % 3 = 1 and 4 / 3 = 1: the third, 64, plus 12
    // makes 76. On a four-note chord the same digit is the root an octave up.
    const int tone = tones[degree % tones.size()] + 12 * static_cast<int>(degree / tones.size());
    notes.push_back({beat, gateBeats, static_cast<float>(tone), 0.8f});
  });
  return notes;
}

NoteList bassline(const Progression& progression, int octave, std::string_view steps) {
  NoteList notes;
  walkSteps(progression, steps, [&](char step, double beat, std::size_t chord) {
    if (step == '.') return;
    const int root = chordTones(progression.chords[chord], octave).front();
    int tone = root;
    if (step == '5') tone = root + 7;
    else if (step == 'o') tone = root + 12;
    else if (step != 'r') badToken("bass step", std::string_view(&step, 1));
    // A note's final length depends on where the next one starts, so it is rewritten here: a root
    // at beat 0 followed by a note at beat 1 lasts 0.95. Rests lengthen the note before them, and
    // the last note keeps 0.9 of a step.
    if (!notes.empty()) {
      NoteEvent& previous = notes.back();
      previous.lengthBeats = std::max(kStepBeats * 0.5, beat - previous.beat - 0.05);
    }
    notes.push_back({beat, kStepBeats * 0.9, static_cast<float>(tone), 0.9f});
  });
  return notes;
}

NoteList melody(std::string_view score, double startBeat) {
  NoteList notes;
  double beat = startBeat;
  while (!score.empty()) {
    const std::size_t space = score.find(' ');
    const std::string_view token = score.substr(0, space);
    score = space == std::string_view::npos ? std::string_view() : score.substr(space + 1);
    if (token.empty()) continue;
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) badToken("melody token without ':'", token);
    const double length = parseInt(token.substr(colon + 1), token) * kStepBeats;
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "r") {
      // Held slightly short of the next note, so repeated notes are heard.
      notes.push_back({beat, length * 0.9, static_cast<float>(noteNumber(pitch)), 0.85f});
    }
    // Rests move the beat too. "E5:2" takes up 0.5 beats and is held for 0.45.
    beat += length;
  }
  return notes;
}

NoteList shifted(NoteList notes, double beats) {
  for (NoteEvent& note : notes) note.beat += beats;
  return notes;
}

// `more` must be a different list from `into`: insert may not read from the vector it is growing.
void append(NoteList& into, const NoteList& more) { into.insert(into.end(), more.begin(), more.end()); }

}  // namespace busline::synth
