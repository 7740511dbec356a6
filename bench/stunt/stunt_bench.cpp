// Stunt course figures, headless: the scripted run of sunny course 1 in
// tests/scenarios/stunt/sunny_course0_complete.scn (objective, countdown, the
// autopilot to the finish, the finish sequence, the complete dialog).
//   stunt-frame-us           one frame of the course: logic, physics, UI input, animators and
//                            audio bookkeeping, no rendering (the render module is left out, as in
//                            the city figures); the mean over the run, microseconds
//   stunt-realtime-multiple  the same run's game time over its wall time (goal >= 200)
//   stunt-frame-us-null-render, stunt-realtime-multiple-null-render
//                            the same with the render module's headless (null) backend in the frame
// In the quick mode of CTest (bench_mode.h) the run is played once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/modules.h"
#include "bench_mode.h"
#include "headless_modules.h"
#include "split_script.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "scenario/scenario.h"

namespace {

using namespace busline;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRuns = 5;

// The course's script in two parts: up to the scene load, and the play.
using CourseScript = bench::SplitScript;

CourseScript courseScript() {
  return bench::readSplitScript(std::filesystem::path(BUSLINE_STUNT_SCENARIOS) / "sunny_course0_complete.scn");
}

struct RunFigures {
  double wallSeconds = 0.0;
  double gameSeconds = 0.0;
  std::uint64_t frames = 0;
};

void mustPass(const ScenarioResult& result) {
  if (result.exitCode == 0) return;
  std::fprintf(stderr, "the scripted stunt course run failed: %s\n", result.message.c_str());
  std::exit(1);
}

using bench::installForRun;
using bench::registerEveryClass;

RunFigures runCourseOnce(const CourseScript& script, bool withRender) {
  registerEveryClass();
  Store store;
  Engine engine({BUSLINE_ASSET_DIR, &store, true});
  installForRun(engine, withRender);
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  mustPass(runScenario(engine, script.load, kFrame));
  const auto started = std::chrono::steady_clock::now();
  const double gameStart = engine.time().time();
  const std::uint64_t frameStart = engine.frameCount();
  mustPass(runScenario(engine, script.play, kFrame));
  RunFigures figures;
  figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  figures.gameSeconds = engine.time().time() - gameStart;
  figures.frames = engine.frameCount() - frameStart;
  return figures;
}

RunFigures totals;
RunFigures nullRenderTotals;

void runCourse(benchmark::State& state, bool withRender, RunFigures& sums) {
  static const CourseScript script = courseScript();
  for (auto _ : state) {
    const RunFigures run = runCourseOnce(script, withRender);
    sums.wallSeconds += run.wallSeconds;
    sums.gameSeconds += run.gameSeconds;
    sums.frames += run.frames;
    state.SetIterationTime(run.wallSeconds);
  }
}

void BM_StuntCourseScriptedRun(benchmark::State& state) { runCourse(state, false, totals); }
void BM_StuntCourseScriptedRunNullRender(benchmark::State& state) { runCourse(state, true, nullRenderTotals); }

void printFigures(const char* suffix, const RunFigures& sums) {
  if (sums.frames == 0 || sums.wallSeconds <= 0.0) return;
  std::printf("stunt-frame-us%s %.1f\n", suffix, sums.wallSeconds * 1e6 / static_cast<double>(sums.frames));
  std::printf("stunt-realtime-multiple%s %.1f\n", suffix, sums.gameSeconds / sums.wallSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  setupLog({spdlog::level::warn, std::nullopt});
  registerScenarioCommands();  // before the script is checked
  benchmark::RegisterBenchmark("BM_StuntCourseScriptedRun", BM_StuntCourseScriptedRun)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(bench::runs(kRuns));
  benchmark::RegisterBenchmark("BM_StuntCourseScriptedRunNullRender", BM_StuntCourseScriptedRunNullRender)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(bench::runs(2));
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter plain(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&plain);
  if (totals.frames == 0 || totals.wallSeconds <= 0.0) return 1;
  printFigures("", totals);
  printFigures("-null-render", nullRenderTotals);
  benchmark::Shutdown();
  return 0;
}
