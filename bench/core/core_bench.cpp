// Engine core figures:
//   frame-overhead-ratio  a frame of 1,000 objects with 3,000 components through the
//                         engine, over a bare loop making the same virtual calls (goal <= 1.5)
//   store-write-us        one store write, amortised over a frame of ten writes and its commit
//   store-frame-commit-us a frame that writes one key (the bus speed) and commits
//   store-telemetry-frame-us  the same frame with the bus speed kept as telemetry, as the game
//                         keeps it: on disk at most once a second, so most frames write nothing

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace {

using namespace busline;

// A component with a little work in each hook, as game scripts have.
class Ticker : public Component {
 public:
  void fixedUpdate() override { fixed += 1.0f; }
  void update() override { frames += 1; }
  void lateUpdate() override { late += frames & 1; }
  float fixed = 0.0f;
  int frames = 0;
  int late = 0;
};

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 3;
constexpr float kFrame = 1.0f / 60.0f;

void registerOnce() {
  static bool done = false;
  if (!done) Registry::instance().add<Ticker>("Ticker");
  done = true;
}

void BM_EngineFrame(benchmark::State& state) {
  registerOnce();
  Engine engine({".", nullptr, true});
  Scene& scene = engine.scene();
  for (int i = 0; i < kObjects; ++i) {
    GameObject* parent = i % 10 == 0 ? nullptr : scene.root(scene.rootCount() - 1);
    GameObject* o = scene.createObject("o" + std::to_string(i), parent);
    for (int c = 0; c < kComponentsPerObject; ++c) o->addComponent<Ticker>();
  }
  engine.runFrame(kFrame);
  for (auto _ : state) engine.runFrame(kFrame);
}
BENCHMARK(BM_EngineFrame);

// The same components called directly: what a frame costs with no engine at all.
void BM_BareLoop(benchmark::State& state) {
  registerOnce();
  Engine engine({".", nullptr, true});
  std::vector<Component*> all;
  Scene& scene = engine.scene();
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = scene.createObject("o" + std::to_string(i));
    for (int c = 0; c < kComponentsPerObject; ++c) all.push_back(o->addComponent<Ticker>());
  }
  double accumulator = 0.0;
  for (auto _ : state) {
    accumulator += kFrame;
    while (accumulator >= Time::kFixedStep) {
      accumulator -= Time::kFixedStep;
      for (Component* c : all) c->fixedUpdate();
    }
    for (Component* c : all) c->update();
    for (Component* c : all) c->lateUpdate();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareLoop);

std::filesystem::path benchStoreFile() {
  return std::filesystem::temp_directory_path() / ("busline-bench-" + std::to_string(::getpid()) + ".db");
}

void BM_StoreTenWritesAndCommit(benchmark::State& state) {
  const auto file = benchStoreFile();
  {
    Store store(file);
    int frame = 0;
    for (auto _ : state) {
      ++frame;
      for (int k = 0; k < 10; ++k) store.setInt("key" + std::to_string(k), frame);
      store.commit();
    }
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}
BENCHMARK(BM_StoreTenWritesAndCommit);

void BM_StoreBusSpeedFrame(benchmark::State& state) {
  const auto file = benchStoreFile();
  {
    Store store(file);
    float speed = 0.0f;
    for (auto _ : state) {
      speed += 0.01f;
      store.setFloat("BusSpeed", speed);
      store.commit();
    }
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}
BENCHMARK(BM_StoreBusSpeedFrame);

void BM_StoreTelemetryFrame(benchmark::State& state) {
  const auto file = benchStoreFile();
  {
    Store store(file);
    store.markTelemetry("BusSpeed");
    float speed = 0.0f;
    for (auto _ : state) {
      speed += 0.01f;
      store.setFloat("BusSpeed", speed);
      store.commit();
    }
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}
BENCHMARK(BM_StoreTelemetryFrame);

// Collects each benchmark's time per iteration, in microseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  // No colours: the headline lines after the table must start clean.
  Collector() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      times[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  setupLog({spdlog::level::warn, std::nullopt});
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  const auto& t = collector.times;
  if (t.count("BM_EngineFrame") && t.count("BM_BareLoop")) {
    std::printf("frame-overhead-ratio %.3f\n", t.at("BM_EngineFrame") / t.at("BM_BareLoop"));
    std::printf("frame-us-1000-objects %.2f\n", t.at("BM_EngineFrame"));
  }
  if (t.count("BM_StoreTenWritesAndCommit")) {
    std::printf("store-write-us %.3f\n", t.at("BM_StoreTenWritesAndCommit") / 10.0);
  }
  if (t.count("BM_StoreBusSpeedFrame")) std::printf("store-frame-commit-us %.3f\n", t.at("BM_StoreBusSpeedFrame"));
  if (t.count("BM_StoreTelemetryFrame")) {
    std::printf("store-telemetry-frame-us %.3f\n", t.at("BM_StoreTelemetryFrame"));
  }
  benchmark::Shutdown();
  return 0;
}
