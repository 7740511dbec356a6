#pragma once
// The game's music as songs: one for the city, one per stunt environment and
// the dance at the end of the traffic-fine episode. Each loops seamlessly and
// lasts between 10 and 20 seconds.

#include "platform/audio/synth/song.h"

namespace busline::sounds {

synth::Song cityCruiseSong();   // relaxed major-key groove, 100 bpm
synth::Song sunnyRampsSong();   // bright four-on-the-floor drive, 124 bpm
synth::Song rainyRampsSong();   // mellow minor keys and echoing bells, 100 bpm
synth::Song snowRampsSong();    // bells and plucks over a light beat, 110 bpm
synth::Song danceSong();        // minor-key club loop with a brass hook, 128 bpm

}  // namespace busline::sounds
