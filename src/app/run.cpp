/*
 * Turns parsed options into one run of the game and a process exit status. runGame parses the
 * script before it touches the data folder, then builds the store, the engine and the modules and
 * hands over to runWithEngine. That loads the first scene and goes on in one of three ways: the
 * script, a run without a window, or the window loop. Standard exceptions thrown while the engine
 * is built or run end as status 2.
 */
#include "app/run.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <spdlog/spdlog.h>

#include "app/modules.h"
#include "app/quit_signals.h"
#include "scenario/scenario.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/store.h"

#if HAVE_BUSLINE_WINDOW && __has_include("platform/window/window_loop.h")
#include "platform/window/window_loop.h"
#define BUSLINE_WINDOW_LOOP 1
#endif

namespace busline {

namespace {

// The --assets folder wins, then a non-empty BUSLINE_ASSETS, then the folder set at build time; an
// empty variable counts as unset.
std::filesystem::path assetsDirFor(const RunOptions& options) {
  if (options.assetsDir) return *options.assetsDir;
  if (const char* env = std::getenv("BUSLINE_ASSETS"); env && *env) return env;
  return BUSLINE_ASSET_DIR;
}

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

constexpr const char* kNoDisplayMessage =
    "busline: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot open its window.\n"
    "Run it without a window instead (these flags also work after ./scripts/play.sh):\n"
    "  busline --headless --seconds 10                 play 10 s of the start-up screen headless\n"
    "  busline --headless --script tests/scenarios/city/level1_complete.scn   play a scripted level\n"
    "  busline --headless --scene Level1 --frames 120 --screenshot shot.png   render a picture offscreen\n";

std::optional<Scenario> readScenario(const std::filesystem::path& file, int& exitCode) {
  std::error_code ec;
  // Opening a folder as a stream can succeed on Linux and then read as empty text, so it is turned
  // away here. A missing file passes this test and is reported by the failed open below.
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    std::cerr << "busline: scenario " << file.string() << " is not a script file (a folder or a device)\n";
    exitCode = 2;
    return std::nullopt;
  }
  std::ifstream in(file);
  if (!in) {
    std::cerr << "busline: scenario " << file.string() << " cannot be read\n";
    exitCode = 2;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  Scenario scenario;
  scenario.file = file;
  if (auto error = parseScenario(text.str(), scenario)) {
    std::cerr << "busline: " << file.string() << ":" << error->line << ": " << error->message << "\n";
    exitCode = 2;
    return std::nullopt;
  }
  return scenario;
}

bool scriptTakesScreenshots(const Scenario& scenario) {
  for (const auto& c : scenario.commands) {
    if (c.words[0] == "screenshot") return true;
  }
  return false;
}

// Runs frames of the fixed frame time until a bound is reached or the game quits.
void runHeadless(Engine& engine, const RunOptions& options) {
  long frame = 0;
  while (!engine.device().quitRequested()) {
    // Bounds are tested before a frame, so --frames 0 runs none and --frames 120 runs frames 0 to
    // 119. With both bounds given, the first one reached ends the run.
    if (options.frames && frame >= *options.frames) break;
    // The slack absorbs tiny rounding in the summed game time, which could otherwise cost one more
    // frame.
    if (options.seconds && engine.time().time() >= *options.seconds - 1e-9) break;
    engine.runFrame(options.frameSeconds);
    ++frame;
  }
}

// The picture of the frame the run ended on; 0 when it was written (or none was asked for).
int writeScreenshot(Engine& engine, const RunOptions& options) {
  if (!options.screenshot) return 0;
  if (!engine.hooks().screenshot) {
    std::cerr << "busline: --screenshot needs the renderer, which this build does not have\n";
    return 2;
  }
  const std::string problem = engine.hooks().screenshot(*options.screenshot);
  if (!problem.empty()) {
    std::cerr << "busline: screenshot: " << problem << "\n";
    return 1;
  }
  return 0;
}

int runScript(Engine& engine, const RunOptions& options, const Scenario& scenario) {
  const ScenarioResult result = runScenario(engine, scenario, options.frameSeconds);
  if (result.exitCode != 0) {
    std::cerr << "FAILED " << result.message << "\n";
    spdlog::error("scenario failed: {}", result.message);
  } else if (!result.quitIn.empty()) {
    spdlog::info("scenario ended by a quit request in {}", result.quitIn);
  } else {
    spdlog::info("scenario passed: {}", scenario.file.string());
  }
  // Passed or failed, the picture shows where the script ended.
  const int pictureStatus = writeScreenshot(engine, options);
  // A failed script outranks a failed picture: script status 1 with picture status 2 gives 1.
  // After a passed script the picture's status is the result.
  return result.exitCode != 0 ? result.exitCode : pictureStatus;
}

int runWithEngine(Engine& engine, const RunOptions& options, const std::optional<Scenario>& scenario) {
  const std::filesystem::path buildList = engine.assetsDir() / "scenes" / "build.json";
  engine.scenes().loadBuildList(buildList);
  // Needed even with --scene, since value_or evaluates front() whether or not the option is set,
  // and front() needs a non-empty list.
  if (engine.scenes().buildList().empty()) throw SceneError(buildList, "", "scenes", "the build list is empty");
  const std::string first = options.scene.value_or(engine.scenes().buildList().front().name);
  if (!engine.scenes().indexOf(first)) {
    std::cerr << "busline: --scene " << first << " is not on the build list (" << buildList.string() << ")\n";
    return 2;
  }
  engine.scenes().loadNow(first);

  // On this path --frames and --seconds are not consulted; the script sets the length of the run.
  if (scenario) return runScript(engine, options, *scenario);
  if (options.headless || options.screenshot) {
    runHeadless(engine, options);
    return writeScreenshot(engine, options);
  }
#if BUSLINE_WINDOW_LOOP
  return runWindowLoop(engine, options.frames);
#else
  std::cerr << "busline: this build has no window module; run it with --headless\n";
  return 1;
#endif
}

}  // namespace

int runGame(const RunOptions& options) {
  if (!options.headless && !options.screenshot && !hasDisplay()) {
    std::cerr << kNoDisplayMessage;
    return 1;
  }
  int exitCode = 0;
  std::optional<Scenario> scenario;
  if (options.script) {
    registerScenarioCommands();
    scenario = readScenario(*options.script, exitCode);
    if (!scenario) return exitCode;
  }

  const std::filesystem::path dataDir = defaultDataDir(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  setupLog({options.logLevel, dataDir / "busline.log"});

  try {
    // Declared before the engine, which is given a pointer to it, so the store is destroyed after
    // the engine.
    Store store(dataDir / "progress.db");
    const bool headless = options.headless || options.script.has_value();
    Engine engine({assetsDirFor(options), &store, headless});
    // Asked for when a headless run will take a picture: --headless --frames 120 alone leaves it
    // false, while a script holding a screenshot command makes it true.
    const bool offscreen = headless && (options.screenshot || (scenario && scriptTakesScreenshots(*scenario)));
    installModules(engine, {headless, offscreen, /*countHeadlessFrames=*/false, options.showFrameRate});
    if (!headless && !options.screenshot) return runWithEngine(engine, options, scenario);
    // Declared after the engine, so the old handlers are back before the device they point at is
    // destroyed. A window run returns above and keeps the default signal handling.
    const QuitOnSignals signals(engine.device());
    const int status = runWithEngine(engine, options, scenario);
    // A signal replaces the run's own status, even a failed one: SIGINT (2) gives 130 and SIGTERM
    // (15) gives 143.
    if (const int signal = signals.received()) {
      std::cerr << "busline: stopped by signal " << signal << " (" << (signal == SIGINT ? "SIGINT" : "SIGTERM")
                << ") after the frame it came in\n";
      spdlog::warn("stopped by signal {}", signal);
      // As a shell reports a process ended by that signal.
      return 128 + signal;
    }
    return status;
  } catch (const SceneError& e) {
    std::cerr << "busline: scene data: " << e.what() << "\n";
    spdlog::error("scene data: {}", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "busline: " << e.what() << "\n";
    spdlog::error("{}", e.what());
    return 2;
  }
}

}  // namespace busline
