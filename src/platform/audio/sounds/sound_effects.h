#pragma once
// The game's short sounds, synthesised. Loops (engine, nitro) are seamless.

#include "platform/audio/synth/signal.h"

namespace busline::sounds {

synth::Samples buttonClick();        // 30 ms soft tick
synth::Samples countdownBeep(int count);  // 3, 2, 1: a short tone, a little higher as the count falls
synth::Samples countdownGo();        // bright two-note chord, 0.9 s
synth::Samples levelComplete();      // rising major fanfare, about 2.3 s
synth::Samples levelFail();          // four falling notes, the last one wobbling, about 2.6 s
synth::Samples engineLoop();         // 1 s idle rumble at 30 firings a second; pitch it up with speed
synth::Samples hornLoop();           // 1 s of a two-tone air horn, held as long as the button is
synth::Samples cityAmbience();       // 8 s of far traffic, looping
double cityAmbienceSeconds();        // its length, known without rendering it (every level plays it)
synth::Samples nitroLoop();          // 2 s roaring rush with a slowly sweeping hiss
synth::Samples dolphinCall();        // 0.9 s: a few clicks, then a whistle rising and falling

}  // namespace busline::sounds
