/*
 * Turns argv into either a filled RunOptions or a message with an exit code. CLI11 first writes
 * into plain local variables; once its parse has succeeded, the log level and the two decimal
 * options are checked and the locals are copied over. Each early return leaves `options` empty,
 * which tells the caller to print the message and exit, with 0 for help and 2 for bad input.
 */
#include "app/command_line.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/log.h"

namespace busline {

namespace {

// Bounds of the numbers a run takes: the frame time of a headless run, and a
// day of game time (a headless run covers that in minutes).
constexpr double kMinFrameSeconds = 0.001;
constexpr double kMaxFrameSeconds = 0.25;
constexpr double kMaxRunSeconds = 86400.0;
constexpr long kMaxFrames = 100'000'000;

// The number in `text` when it is one, finite and within [low, high]; else
// `problem` names the option and says what it takes.
std::optional<double> boundedNumber(const std::string& option, const std::string& text, double low, double high,
                                    std::string& problem) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text has to be used up: "0.02s" stops at the "s" and is refused, and so is an empty
  // text, where nothing is read. strtod also reads "inf" and "nan", which isfinite turns away.
  if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(value) && value >= low && value <= high) {
    return value;
  }
  std::ostringstream message;
  message << "busline: " << option << " takes a number from " << low << " to " << high << ", not " << text;
  problem = message.str();
  return std::nullopt;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  CLI::App app{"Busline: a city bus driving game", "busline"};
  RunOptions o;
  std::string logLevel = "info";
  std::string scene;
  std::string script;
  std::string dataDir;
  std::string screenshot;
  std::string assets;
  // These two stay text through the parse, so that boundedNumber can judge them and quote the text
  // as typed.
  std::string frameSeconds;
  std::string seconds;
  long frames = 0;
  app.add_flag("--show-fps", o.showFrameRate, "Show the main menu's frame-rate counter (for developers)");
  app.add_flag("--headless", o.headless, "Run with no window and no audio, at a fixed frame time, as fast as possible");
  auto* dtOption = app.add_option("--dt", frameSeconds, "Frame time of a headless run in seconds, 0.001 to 0.25 (default 1/60)");
  app.add_option("--scene", scene, "Start from this scene of the build list instead of the first");
  auto* secondsOption = app.add_option("--seconds", seconds, "Stop after this much game time, up to a day");
  auto* framesOption =
      app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(1L, kMaxFrames));
  app.add_option("--script", script, "Run a scenario script; exit 0 if every expectation held, 1 if one failed");
  app.add_option("--data-dir", dataDir, "Folder of the save data and the log (default $XDG_DATA_HOME/busline)");
  app.add_option("--screenshot", screenshot, "Write a PNG of the last frame (with --frames)");
  app.add_option("--assets", assets, "Folder of the game's scenes and templates");
  app.add_option("--log-level", logLevel, "Terminal log level: trace, debug, info, warn, error, off");

  ParsedCommandLine result;
  try {
    // CallForHelp derives from ParseError in CLI11, so its handler has to come first; otherwise a
    // request for help would end as an error with status 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.message = app.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = std::string("busline: ") + e.what() + "\nRun busline --help for the options.";
    return result;
  }
  auto level = parseLogLevel(logLevel);
  if (!level) {
    result.exitCode = 2;
    result.message = "busline: --log-level: unknown level " + logLevel + " (trace, debug, info, warn, error, off)";
    return result;
  }
  o.logLevel = *level;
  // Going by the count, not the text, means `--dt ""` is refused as a bad number, while a missing
  // --dt keeps the 1/60 default.
  if (dtOption->count()) {
    auto dt = boundedNumber("--dt", frameSeconds, kMinFrameSeconds, kMaxFrameSeconds, result.message);
    if (!dt) {
      result.exitCode = 2;
      return result;
    }
    o.frameSeconds = static_cast<float>(*dt);
  }
  if (secondsOption->count()) {
    auto limit = boundedNumber("--seconds", seconds, 0.0, kMaxRunSeconds, result.message);
    if (!limit) {
      result.exitCode = 2;
      return result;
    }
    o.seconds = *limit;
  }
  // For these five an empty value counts as not given: `--scene ""` leaves the option unset, so
  // the run starts from the first scene of the build list.
  if (!scene.empty()) o.scene = scene;
  if (!script.empty()) o.script = script;
  if (!dataDir.empty()) o.dataDir = dataDir;
  if (!screenshot.empty()) o.screenshot = screenshot;
  if (!assets.empty()) o.assetsDir = assets;
  if (framesOption->count()) o.frames = frames;
  result.options = o;
  return result;
}

}  // namespace busline
