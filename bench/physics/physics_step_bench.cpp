// One fixed step of a city-sized world (1 bus, 10 moving cars, 300 static
// buildings, 30 trigger zones) through the engine's physics, against the same
// world in bare Bullet. Google Benchmark times each way on its own; the
// headline figures come from an interleaved run (the worlds take turns of
// 250 steps, 24 turns each, and each keeps its fastest turn), so that a busy
// machine slows them all alike. Prints:
//   physics-step-ratio            the engine's fixed step with the components (every
//                                 fixedUpdate, the physics step, the contact hooks) /
//                                 bare Bullet, goal <= 1.3
//   physics-frame-ratio           a whole engine frame of one fixed step (updates and
//                                 the store's end-of-frame write of "BusSpeed" too) / bare Bullet
//   physics-backend-step-ratio    the backend alone / bare Bullet
//   physics-steps-per-second      fixed steps of the component world per second
//   physics-*-step-us             each way's time per step

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_mode.h"
#include "city_worlds.h"
#include "platform/log.h"

namespace {

// Seconds each step benchmark runs for (a moment in the quick mode).
const double kMinSeconds = busline::bench::quickMode() ? 0.01 : 1.0;

using busline::citybench::City;

void runCity(benchmark::State& state, City& city) {
  for (int i = 0; i < 200; ++i) city.step();  // settled, cars on their way
  for (auto _ : state) city.step();
  state.counters["zone_enters"] = static_cast<double>(city.zoneEnters());
}

void BM_BareBullet(benchmark::State& state) {
  auto city = busline::citybench::makeBareBulletCity();
  runCity(state, *city);
}
BENCHMARK(BM_BareBullet)->MinTime(kMinSeconds);

void BM_Backend(benchmark::State& state) {
  auto city = busline::citybench::makeBackendCity();
  runCity(state, *city);
}
BENCHMARK(BM_Backend)->MinTime(kMinSeconds);

void BM_ComponentStep(benchmark::State& state) {
  auto city = busline::citybench::makeComponentCity();
  runCity(state, *city);
}
BENCHMARK(BM_ComponentStep)->MinTime(kMinSeconds);

void BM_EngineFrame(benchmark::State& state) {
  auto city = busline::citybench::makeComponentCity();
  city->setWholeFrames(true);
  runCity(state, *city);
}
BENCHMARK(BM_EngineFrame)->MinTime(kMinSeconds);

// Microseconds per step of each world's fastest turn.
struct Interleaved {
  double bare = 0.0;
  double backend = 0.0;
  double components = 0.0;
  double frame = 0.0;
};

Interleaved interleaved() {
  std::unique_ptr<City> bare = busline::citybench::makeBareBulletCity();
  std::unique_ptr<City> backend = busline::citybench::makeBackendCity();
  std::unique_ptr<City> components = busline::citybench::makeComponentCity();
  // The fourth turn is the component world again, stepped a frame at a time.
  City* cities[] = {bare.get(), backend.get(), components.get(), components.get()};
  double best[4] = {1e30, 1e30, 1e30, 1e30};
  for (City* city : {bare.get(), backend.get(), components.get()}) {
    for (int i = 0; i < 200; ++i) city->step();
  }
  const int kTurns = busline::bench::runs(24);
  constexpr int kSteps = 250;
  for (int turn = 0; turn < kTurns; ++turn) {
    for (int w = 0; w < 4; ++w) {
      cities[w]->setWholeFrames(w == 3);
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kSteps; ++i) cities[w]->step();
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
      best[w] = std::min(best[w], took.count() / kSteps);
    }
  }
  return {best[0], best[1], best[2], best[3]};
}

}  // namespace

int main(int argc, char** argv) {
  busline::setupLog({spdlog::level::warn, std::nullopt});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const Interleaved t = interleaved();
  std::printf("physics-bare-step-us %.2f\n", t.bare);
  std::printf("physics-backend-step-us %.2f\n", t.backend);
  std::printf("physics-components-step-us %.2f\n", t.components);
  std::printf("physics-engine-frame-us %.2f\n", t.frame);
  std::printf("physics-backend-step-ratio %.3f\n", t.backend / t.bare);
  std::printf("physics-step-ratio %.3f\n", t.components / t.bare);
  std::printf("physics-frame-ratio %.3f\n", t.frame / t.bare);
  std::printf("physics-steps-per-second %.0f\n", 1e6 / t.components);
  benchmark::Shutdown();
  return 0;
}
