#pragma once
// The bus's mechanical sounds, synthesised from filtered noise and a few
// tones: the doors, the air brakes, the tyres and a collision.

#include "platform/audio/synth/signal.h"

namespace busline::sounds {

synth::Samples doorOpen();     // 0.9 s: a pneumatic release, then the leaves rolling open
synth::Samples doorClose();    // 0.9 s: the air, the leaves rolling shut, a rubber thump
synth::Samples brakeAir();     // 0.8 s: the sharp hiss of air brakes letting go after a stop
synth::Samples tyreScreech();  // 1 s loop: tyres squealing on asphalt, held while the slide lasts
synth::Samples crash();        // 0.7 s: a hollow thud and rattling metal; played louder for a harder hit

}  // namespace busline::sounds
