// Busline: a city bus driving game.

#include <iostream>

#include "app/command_line.h"
#include "app/run.h"

// Starts the game only when the parse gave options; help goes to stdout and errors to stderr.
int main(int argc, char** argv) {
  const busline::ParsedCommandLine parsed = busline::parseCommandLine(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
    return parsed.exitCode;
  }
  return busline::runGame(*parsed.options);
}
