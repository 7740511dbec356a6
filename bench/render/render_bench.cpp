// The renderer's yardstick: a 300-box city block.
//   city-block-draw-calls     draw calls of one frame (goal: at most 150)
//   city-block-triangles      triangles of one frame, shadow pass included
//   frame-ms-offscreen-720p   median wall time of a 1280x720 frame with
//                             shadows on the offscreen driver (Mesa llvmpipe),
//                             GPU work finished
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/render/city_block.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

namespace {

using namespace busline::render;

busline::render::FrameStats gBlockStats;
std::vector<double> gFrameMs;  // wall time of each offscreen frame with shadows

void cityBlockOnNullBackend(benchmark::State& state) {
  Renderer renderer(makeNullBackend());
  const CityBlock block = makeCityBlock(renderer);
  for (auto _ : state) {
    renderer.beginFrame({1280, 720});
    submitCityBlock(renderer, block);
    benchmark::DoNotOptimize(renderer.endFrame());
  }
  gBlockStats = renderer.lastFrameStats();
  state.counters["draw_calls"] = gBlockStats.drawCalls;
  state.counters["triangles"] = static_cast<double>(gBlockStats.triangles);
}
BENCHMARK(cityBlockOnNullBackend)->Unit(benchmark::kMicrosecond);

void cityBlockOffscreen720p(benchmark::State& state) {
  busline::window::WindowSettings settings;
  settings.size = {1280, 720};
  settings.offscreen = true;
  settings.vsync = false;
  std::string error;
  auto window = busline::window::Window::open(settings, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto backend = makeGlBackend(&error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto renderer = std::make_unique<Renderer>(std::move(backend));
  CityBlock block = makeCityBlock(*renderer);
  block.sun.shadows = state.range(0) != 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer->beginFrame(window->drawableSize());
    submitCityBlock(*renderer, block);
    renderer->endFrame();
    renderer->finishGpu();
    if (block.sun.shadows) gFrameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["draw_calls"] = renderer->lastFrameStats().drawCalls;
  renderer.reset();  // before the window's context
}
BENCHMARK(cityBlockOffscreen720p)->ArgName("shadows")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("city-block-draw-calls %d\n", gBlockStats.drawCalls);
  std::printf("city-block-triangles %lld\n", static_cast<long long>(gBlockStats.triangles));
  if (!gFrameMs.empty()) {
    std::nth_element(gFrameMs.begin(), gFrameMs.begin() + static_cast<std::ptrdiff_t>(gFrameMs.size() / 2), gFrameMs.end());
    std::printf("frame-ms-offscreen-720p %.2f\n", gFrameMs[gFrameMs.size() / 2]);
  }
  return 0;
}
