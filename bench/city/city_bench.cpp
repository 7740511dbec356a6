// City level figures, headless: the scripted Level1 run of tests/scenarios/city/level1_complete.scn
// (objective, countdown, every checkpoint and stop, the final stop, Next).
//   level1-frame-us           one frame of Level1: logic, physics, UI input, animators and audio
//                             bookkeeping, no rendering; the mean over the run, microseconds
//   level1-realtime-multiple  the same run's game time over its wall time (goal >= 200)
//   level1-frame-us-memory-store, level1-realtime-multiple-memory-store
//                             the same with the progress store in memory: the frame without the
//                             save file's commit at its end
//   level1-frame-us-null-render, level1-realtime-multiple-null-render
//                             the same with the render module's headless (null) backend in the
//                             frame, as `busline --headless --script` runs it
//   city-x8-frame-us, city-x8-realtime-multiple
//                             the first run with Level1's static city eight times over (seven
//                             copies far from the route): a frame must not grow with the city
//                             (goal >= 250)
//   level-load-ms             loading Level1 until its components have started, the mean of the
//                             scripted runs' loads in one process: all but the first reuse the
//                             scene files' kept parse, the shared lane networks and clips
//   level1-first-load-ms      the same load in the process's first engine, before anything else
//                             has loaded: what a player waits for after picking a level from the
//                             menu (goal <= 30)
//   level3-realtime-multiple  the scripted Level3 traffic fine (tests/scenarios/city/level3_fine_no_dance.scn):
//                             driving among the traffic, on foot, the dialogs; game time over wall time
//                             (goal >= 200)
//   level1-traffic-frame-us   one Level1 frame while its traffic drives round the city for a minute of
//                             game time, the bus standing at the start; the mean, microseconds
//   level1-bytes-written      bytes the game writes to its files over one run with the save on
//                             disk, from opening the save to closing it (goal <= 200000): what
//                             a phone's flash takes for one level
// And the career (tests/scenarios/city/career/levelNN.scn; levels 1, 15 and 30 in the quick mode):
//   level-load-ms-max         the slowest level's load, headless, until its components have started
//                             (goal <= 200)
//   career-realtime-multiple  every level's scripted run, game time over wall time (goal >= 200)
//   city-frame-draw-calls     the draws of one frame of Level19 among downtown's towers, counted by
//                             the renderer as for any backend (goal <= 150)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/modules.h"
#include "bench_mode.h"
#include "split_script.h"
#include "headless_modules.h"
#include "city_copies.h"
#include "scenario/scenario.h"
#include "platform/engine.h"
#include "platform/render/render_system.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {

using namespace busline;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCities = 8;
const int kRuns = bench::runs(5);
const int kNullRenderRuns = bench::runs(2);

// The level's script in two parts: loading the level, and playing it up to the
// complete dialog (the Next button and the next level's load are left out).
using Level1Script = bench::SplitScript;

Level1Script scriptedRun(const char* name) {
  // The script's "drive", "brake" and "walk" come from the city module.
  registerScenarioCommands();
  return bench::readSplitScript(std::filesystem::path(BUSLINE_CITY_SCENARIOS) / name, "NextButton");
}

Level1Script level1Script() { return scriptedRun("level1_complete.scn"); }

// A save file of its own in the temporary folder, removed afterwards; or a store in memory.
struct BenchStore {
  explicit BenchStore(bool onDisk) : store(onDisk ? std::make_unique<Store>(file) : std::make_unique<Store>()) {}
  ~BenchStore() {
    store.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("busline-city-bench-" + std::to_string(::getpid()) + ".db");
  std::unique_ptr<Store> store;
};

enum class RunKind { Game, MemoryStore, NullRender, CityX8 };

// Bytes this process has handed to write calls so far (the kernel's count).
std::uint64_t bytesWrittenSoFar() {
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") return value;
  }
  return 0;
}

struct RunFigures {
  std::uint64_t bytesWritten = 0;  // from opening the save to closing it
  double loadSeconds = 0.0;  // loading the level, until its components have started
  double wallSeconds = 0.0;  // playing it
  double gameSeconds = 0.0;
  std::uint64_t frames = 0;
};

using bench::installForRun;
using bench::registerEveryClass;

double seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void mustPass(const ScenarioResult& result) {
  if (result.exitCode == 0) return;
  std::fprintf(stderr, "the scripted Level1 run failed: %s\n", result.message.c_str());
  std::exit(1);
}

RunFigures playLevel1(const Level1Script& script, RunKind kind, Store& store) {
  Engine engine({BUSLINE_ASSET_DIR, &store, true});
  installForRun(engine, kind == RunKind::NullRender);
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  const auto loadStarted = std::chrono::steady_clock::now();
  mustPass(runScenario(engine, script.load, kFrame));
  const auto loaded = std::chrono::steady_clock::now();
  if (kind == RunKind::CityX8) copyStaticCity(engine.scene(), kCities);
  const auto started = std::chrono::steady_clock::now();
  const double gameStart = engine.time().time();
  const std::uint64_t frameStart = engine.frameCount();
  mustPass(runScenario(engine, script.play, kFrame));
  const auto ended = std::chrono::steady_clock::now();
  RunFigures figures;
  figures.loadSeconds = seconds(loadStarted, loaded);
  figures.wallSeconds = seconds(started, ended);
  figures.gameSeconds = engine.time().time() - gameStart;
  figures.frames = engine.frameCount() - frameStart;
  return figures;
}

RunFigures runLevel1Once(const Level1Script& script, RunKind kind) {
  registerEveryClass();
  const std::uint64_t writtenBefore = bytesWrittenSoFar();
  RunFigures figures;
  {
    BenchStore save(kind != RunKind::MemoryStore);
    figures = playLevel1(script, kind, *save.store);
  }
  figures.bytesWritten = bytesWrittenSoFar() - writtenBefore;
  return figures;
}

// Level1's load in the first engine of this process, run before any benchmark: nothing kept
// from an earlier load can help it. A fresh process is the only honest "first".
double level1FirstLoadMs = 0.0;

void timeFirstLoad() {
  registerEveryClass();
  const Level1Script script = level1Script();
  BenchStore save(true);  // the save on disk, as the game keeps it
  Engine engine({BUSLINE_ASSET_DIR, save.store.get(), true});
  installForRun(engine, false);
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  const auto started = std::chrono::steady_clock::now();
  mustPass(runScenario(engine, script.load, kFrame));
  level1FirstLoadMs = seconds(started, std::chrono::steady_clock::now()) * 1e3;
}

RunFigures gameTotals;
RunFigures memoryStoreTotals;
RunFigures nullRenderTotals;
RunFigures cityX8Totals;

void runLevel1(benchmark::State& state, RunKind kind, RunFigures& totals) {
  registerEveryClass();  // the city's scenario commands too, before the script is read
  static const Level1Script script = level1Script();
  for (auto _ : state) {
    const RunFigures run = runLevel1Once(script, kind);
    totals.loadSeconds += run.loadSeconds;
    totals.wallSeconds += run.wallSeconds;
    totals.gameSeconds += run.gameSeconds;
    totals.frames += run.frames;
    totals.bytesWritten += run.bytesWritten;
    state.SetIterationTime(run.wallSeconds);
  }
  state.counters["frames"] = static_cast<double>(totals.frames) / static_cast<double>(state.iterations());
}

void BM_Level1ScriptedRun(benchmark::State& state) { runLevel1(state, RunKind::Game, gameTotals); }
BENCHMARK(BM_Level1ScriptedRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_Level1ScriptedRunMemoryStore(benchmark::State& state) {
  runLevel1(state, RunKind::MemoryStore, memoryStoreTotals);
}
BENCHMARK(BM_Level1ScriptedRunMemoryStore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_Level1ScriptedRunNullRender(benchmark::State& state) {
  runLevel1(state, RunKind::NullRender, nullRenderTotals);
}
BENCHMARK(BM_Level1ScriptedRunNullRender)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kNullRenderRuns);

void BM_CityX8ScriptedRun(benchmark::State& state) { runLevel1(state, RunKind::CityX8, cityX8Totals); }
BENCHMARK(BM_CityX8ScriptedRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

RunFigures level3Totals;

void BM_Level3ScriptedRun(benchmark::State& state) {
  registerEveryClass();
  static const Level1Script script = scriptedRun("level3_fine_no_dance.scn");
  for (auto _ : state) {
    BenchStore save(false);
    const RunFigures run = playLevel1(script, RunKind::MemoryStore, *save.store);
    level3Totals.wallSeconds += run.wallSeconds;
    level3Totals.gameSeconds += run.gameSeconds;
    level3Totals.frames += run.frames;
    state.SetIterationTime(run.wallSeconds);
  }
}
BENCHMARK(BM_Level3ScriptedRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// Level1 with the bus left standing at the start: a minute of game time of the traffic alone.
RunFigures trafficTotals;

void BM_Level1Traffic(benchmark::State& state) {
  registerEveryClass();
  for (auto _ : state) {
    Store store;
    Engine engine({BUSLINE_ASSET_DIR, &store, true});
    installForRun(engine, false);
    engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
    engine.scenes().loadNow("Level1");
    engine.runFrame(kFrame);
    const int frames = bench::quickMode() ? 600 : 3600;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.runFrame(kFrame);
    const double wall = seconds(started, std::chrono::steady_clock::now());
    trafficTotals.wallSeconds += wall;
    trafficTotals.frames += static_cast<std::uint64_t>(frames);
    state.SetIterationTime(wall);
  }
}
BENCHMARK(BM_Level1Traffic)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::runs(3));

// --- the career: every level's load, every level's scripted run, a frame downtown ----------

// The career's levels in the short mode: the first, one from the middle and the last.
std::vector<int> careerLevels() {
  if (bench::quickMode()) return {1, 15, 30};
  std::vector<int> all;
  for (int n = 1; n <= 30; ++n) all.push_back(n);
  return all;
}

Scenario careerScript(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.scn", number);
  return bench::readScript(std::filesystem::path(BUSLINE_CITY_SCENARIOS) / "career" / name);
}

struct CareerFigures {
  double slowestLoadMs = 0.0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  int drawCalls = 0;
} career;

// Each level's scripted run, headless (no pixels, as `busline --headless --script`):
// the load of its scene is timed on its own, the play as game time over wall time.
void BM_CareerScriptedRuns(benchmark::State& state) {
  registerEveryClass();
  for (auto _ : state) {
    for (int number : careerLevels()) {
      Scenario script = careerScript(number);
      Store store;
      Engine engine({BUSLINE_ASSET_DIR, &store, true});
      installForRun(engine, false);
      engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
      Scenario setup, play;
      setup.file = play.file = script.file;
      bool loaded = false;
      for (const auto& command : script.commands) {
        (loaded ? play : setup).commands.push_back(command);
        if (command.words[0] == "scene") loaded = true;
      }
      const auto loadStarted = std::chrono::steady_clock::now();
      mustPass(runScenario(engine, setup, kFrame));
      const auto started = std::chrono::steady_clock::now();
      const double gameStart = engine.time().time();
      mustPass(runScenario(engine, play, kFrame));
      const auto ended = std::chrono::steady_clock::now();
      career.slowestLoadMs = std::max(career.slowestLoadMs, seconds(loadStarted, started) * 1e3);
      career.gameSeconds += engine.time().time() - gameStart;
      career.wallSeconds += seconds(started, ended);
    }
  }
}
BENCHMARK(BM_CareerScriptedRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

// The draws of one frame downtown: Level19 starts among the towers, looking at the avenue.
void BM_DowntownFrameDrawCalls(benchmark::State& state) {
  registerEveryClass();
  for (auto _ : state) {
    Store store;
    Engine engine({BUSLINE_ASSET_DIR, &store, true});
    installForRun(engine, true);
    engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
    engine.scenes().loadNow("Level19");
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(kFrame);
    if (auto* render = engine.subsystem<RenderSystem>()) career.drawCalls = render->lastFrameStats().drawCalls;
  }
}
BENCHMARK(BM_DowntownFrameDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

void printCareerFigures() {
  if (career.wallSeconds > 0.0) {
    std::printf("level-load-ms-max %.1f\n", career.slowestLoadMs);
    std::printf("career-realtime-multiple %.1f\n", career.gameSeconds / career.wallSeconds);
  }
  if (career.drawCalls > 0) std::printf("city-frame-draw-calls %d\n", career.drawCalls);
}

void printFigures(const char* suffix, const RunFigures& totals, int runs) {
  if (totals.frames == 0) return;
  std::printf("level1-frame-us%s %.1f\n", suffix, totals.wallSeconds * 1e6 / static_cast<double>(totals.frames));
  std::printf("level1-realtime-multiple%s %.1f\n", suffix, totals.gameSeconds / totals.wallSeconds);
  if (*suffix == '\0') {
    std::printf("level1-load-ms %.1f\n", totals.loadSeconds * 1e3 / runs);
    std::printf("level-load-ms %.1f\n", totals.loadSeconds * 1e3 / runs);
    std::printf("level1-first-load-ms %.1f\n", level1FirstLoadMs);
    std::printf("level1-bytes-written %llu\n", static_cast<unsigned long long>(totals.bytesWritten / runs));
  }
}

}  // namespace

int main(int argc, char** argv) {
  setupLog({spdlog::level::warn, std::nullopt});
  registerScenarioCommands();
  benchmark::Initialize(&argc, argv);
  timeFirstLoad();
  // No colours: the headline lines after the table must start clean.
  benchmark::ConsoleReporter plain(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&plain);
  printFigures("", gameTotals, kRuns);
  printFigures("-memory-store", memoryStoreTotals, kRuns);
  printFigures("-null-render", nullRenderTotals, kNullRenderRuns);
  if (cityX8Totals.frames > 0) {
    std::printf("city-x8-frame-us %.1f\n", cityX8Totals.wallSeconds * 1e6 / static_cast<double>(cityX8Totals.frames));
    std::printf("city-x8-realtime-multiple %.1f\n", cityX8Totals.gameSeconds / cityX8Totals.wallSeconds);
  }
  if (level3Totals.wallSeconds > 0.0)
    std::printf("level3-realtime-multiple %.1f\n", level3Totals.gameSeconds / level3Totals.wallSeconds);
  if (trafficTotals.frames > 0)
    std::printf("level1-traffic-frame-us %.1f\n", trafficTotals.wallSeconds * 1e6 / static_cast<double>(trafficTotals.frames));
  printCareerFigures();
  benchmark::Shutdown();
  return 0;
}
