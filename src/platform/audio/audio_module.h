#pragma once
// Installs the audio module: registers AudioSource and adds the audio system,
// which plays through SDL2_mixer, or through the null device in a headless
// run or where no audio device opens.

#include "platform/module_options.h"

namespace busline {

class Engine;

void installAudio(Engine& engine, const ModuleOptions& options);

}  // namespace busline
