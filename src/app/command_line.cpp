#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/log.h"

namespace busline {

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  CLI::App app{"Busline: a city bus driving game", "busline"};
  RunOptions o;
  std::string logLevel = "info";
  std::string scene;
  std::string script;
  std::string dataDir;
  std::string screenshot;
  std::string assets;
  double seconds = 0.0;
  long frames = 0;
  app.add_flag("--headless", o.headless, "Run with no window and no audio, at a fixed frame time, as fast as possible");
  app.add_option("--dt", o.frameSeconds, "Frame time of a headless run in seconds (default 1/60)")
      ->check(CLI::Range(0.001f, 0.25f));
  app.add_option("--scene", scene, "Start from this scene of the build list instead of the first");
  auto* secondsOption = app.add_option("--seconds", seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
  auto* framesOption = app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  app.add_option("--script", script, "Run a scenario script; exit 0 if every expectation held, 1 if one failed");
  app.add_option("--data-dir", dataDir, "Folder of the save data and the log (default $XDG_DATA_HOME/busline)");
  app.add_option("--screenshot", screenshot, "Write a PNG of the last frame (with --frames)");
  app.add_option("--assets", assets, "Folder of the game's scenes and templates");
  app.add_option("--log-level", logLevel, "Terminal log level: trace, debug, info, warn, error, off");

  ParsedCommandLine result;
  try {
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
  if (!scene.empty()) o.scene = scene;
  if (!script.empty()) o.script = script;
  if (!dataDir.empty()) o.dataDir = dataDir;
  if (!screenshot.empty()) o.screenshot = screenshot;
  if (!assets.empty()) o.assetsDir = assets;
  if (secondsOption->count()) o.seconds = seconds;
  if (framesOption->count()) o.frames = frames;
  result.options = o;
  return result;
}

}  // namespace busline
