#pragma once
// Running the game: windowed, headless, or a scenario script.

#include "app/command_line.h"

namespace busline {

// Exit status: 0 fine, 1 a failed expectation or no display, 2 bad input
// (command line, scene data, scenario file).
int runGame(const RunOptions& options);

}  // namespace busline
