#pragma once
// The command line of the game.

#include <filesystem>
#include <optional>
#include <string>

#include <spdlog/common.h>

namespace busline {

struct RunOptions {
  bool headless = false;
  float frameSeconds = 1.0f / 60.0f;                  // --dt, headless frame time
  std::optional<std::string> scene;                   // --scene NAME
  std::optional<double> seconds;                      // --seconds S (game time)
  std::optional<long> frames;                         // --frames N
  std::optional<std::filesystem::path> script;        // --script FILE
  std::optional<std::filesystem::path> dataDir;       // --data-dir DIR
  std::optional<std::filesystem::path> screenshot;    // --screenshot FILE
  std::optional<std::filesystem::path> assetsDir;     // --assets DIR
  spdlog::level::level_enum logLevel = spdlog::level::info;
  bool showFrameRate = false;                         // --show-fps
};

struct ParsedCommandLine {
  std::optional<RunOptions> options;  // none: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace busline
