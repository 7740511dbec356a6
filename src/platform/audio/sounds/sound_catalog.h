#pragma once
// The names scene data uses for the built-in clips, and how each is made.
//
//   button_click                                   the UI click
//   countdown_3, countdown_2, countdown_1, countdown_go   the start countdown
//   level_complete, level_fail                     end-of-level jingles
//   engine_loop, nitro_loop                        loops for vehicles (pitch the engine with speed)
//   horn_loop, city_ambience                       the bus's horn, held; far traffic under a level
//   door_open, door_close, brake_air               the bus at a stop
//   tyre_screech (loop), crash                     hard turns and hits
//   music_city, music_sunny, music_rain, music_snow   music loops, 10-20 s
//   music_dance                                    the dance finale

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth/signal.h"

namespace busline::sounds {

const std::vector<std::string>& builtInClipNames();

// Renders the named clip, or nothing when the name is not built in. The
// music takes some tens of milliseconds each: render once and keep it.
std::optional<synth::Samples> renderBuiltInClip(std::string_view name);

// How long the named clip lasts, in seconds, without rendering the music
// (what the null device of a headless run needs).
std::optional<double> builtInClipSeconds(std::string_view name);

}  // namespace busline::sounds
