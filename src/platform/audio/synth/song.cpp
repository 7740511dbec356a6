/*
 * Renders a song by playing each note of each part into one buffer of the song's exact length,
 * then adding echo and setting the level. Eight bars at 120 bpm are 32 beats, or 16 seconds.
 */
#include "platform/audio/synth/song.h"

namespace busline::synth {

double songBeats(const Song& song) { return song.bars * 4.0; }

double songSeconds(const Song& song) { return songBeats(song) * 60.0 / song.bpm; }

Samples renderSong(const Song& song) {
  const double secondsPerBeat = 60.0 / song.bpm;
  Samples mix(secondsToSamples(songSeconds(song)), 0.0f);
  std::uint32_t seed = 1;
  for (const Part& part : song.parts) {
    for (const NoteEvent& event : part.notes) {
      Note note;
      note.hz = midiToHz(event.midi);
      note.gateSeconds = event.lengthBeats * secondsPerBeat;
      note.velocity = event.velocity;
      // Seeds count up across all parts, so inserting a note changes the noise seed of each one
      // after it.
      note.seed = seed++;
      const Samples rendered = renderNote(part.instrument, note);
      mixInto(mix, rendered, secondsToSamples(event.beat * secondsPerBeat), part.gain, true);
    }
  }
  if (song.echo.mix > 0.0f) {
    loopedEcho(mix, song.echo.beats * secondsPerBeat, song.echo.feedback, song.echo.mix);
  }
  masterLevel(mix, 0.8f);
  return mix;
}

}  // namespace busline::synth
