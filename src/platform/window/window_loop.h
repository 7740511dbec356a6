#pragma once
// The windowed game: SDL events into the engine's input, one engine frame of
// real time, then the picture shown (vsync, or a 60 fps cap without it).
// The window itself is opened by the render module (installRender).

#include <optional>

namespace busline {

class Engine;

// Runs until the window closes, the game quits or `frames` frames have run.
// Returns the process exit status.
int runWindowLoop(Engine& engine, std::optional<long> frames);

}  // namespace busline
