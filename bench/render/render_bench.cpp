// The renderer's yardstick: a 300-box city block.
//   city-block-draw-calls     draw calls of one frame (goal: at most 150)
//   city-block-triangles      triangles of one frame, shadow pass included
//   frame-ms-offscreen-720p   median wall time of a 1280x720 frame with
//                             shadows on the offscreen driver (Mesa llvmpipe),
//                             GPU work finished
//   render-system-us-300-objects  one headless engine frame whose only work is
//                             the render system gathering 300 MeshRenderers
//                             (null backend): the cost of drawing from components
#include <algorithm>
#include <glm/geometric.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/modules.h"
#include "bench_mode.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/city_block.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/scene.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

namespace {

using namespace busline::render;

// Filled by cityBlockOnNullBackend and printed by main once the benchmarks are done.
busline::render::FrameStats gBlockStats;
std::vector<double> gFrameMs;  // wall time of each offscreen frame with shadows

// With no graphics work behind it, this times the renderer's own CPU cost per frame. Building the
// renderer and the block stays outside the timed loop.
void cityBlockOnNullBackend(benchmark::State& state) {
  Renderer renderer(makeNullBackend());
  const CityBlock block = makeCityBlock(renderer);
  for (auto _ : state) {
    renderer.beginFrame({1280, 720});
    submitCityBlock(renderer, block);
    benchmark::DoNotOptimize(renderer.endFrame());
  }
  // Stats of the last frame stand for all of them, since each frame submits the same block.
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
  // A machine that cannot open the window or make the GL backend skips this benchmark with the
  // error. No frame times are then collected, and main leaves that figure out.
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Made after the window, whose context the GL calls need.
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
    // GL calls may return before the drawing is done, so waiting here, before the clock is read,
    // brings that work into the frame's time.
    renderer->finishGpu();
    if (block.sun.shadows) gFrameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["draw_calls"] = renderer->lastFrameStats().drawCalls;
  renderer.reset();  // before the window's context
}
// The argument switches shadows on (1) or off (0). Real time decides the iteration count, because
// the main thread's CPU time would miss work done on other threads.
BENCHMARK(cityBlockOffscreen720p)->ArgName("shadows")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(busline::bench::quickMode() ? 0.01 : 2.0);

double gSystemMicroseconds = 0.0;

// The city block as scene objects, each box with its own MeshRenderer.
void renderSystemWith300Objects(benchmark::State& state) {
  busline::Engine engine({".", nullptr, true});
  busline::installRender(engine, {true, false});
  // This second renderer serves only to generate the block's layout; the engine's frames do not go
  // through it.
  Renderer layout(makeNullBackend());
  const CityBlock block = makeCityBlock(layout);
  busline::GameObject* camera = engine.scene().createObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<busline::Camera>();
  camera->setPosition(glm::vec3(block.camera.world[3]));
  for (const BlockPiece& piece : block.boxes) {
    busline::GameObject* o = engine.scene().createObject("Box");
    o->setPosition(glm::vec3(piece.model[3]));
    auto* mesh = o->addComponent<busline::MeshRenderer>();
    // The first three columns of a model matrix carry the scale in their lengths: a column of (0,
    // 12, 0) gives a size of 12. The fourth column, used above, is the position.
    mesh->size = {glm::length(glm::vec3(piece.model[0])), glm::length(glm::vec3(piece.model[1])), glm::length(glm::vec3(piece.model[2]))};
    mesh->color = piece.material.colour;
  }
  // One frame before the clock starts keeps first-frame work out of the mean.
  engine.runFrame(1.0f / 60.0f);
  const auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.runFrame(1.0f / 60.0f);
    ++frames;
  }
  // A mean over the loop's frames, unlike the median used offscreen. Google Benchmark may call
  // this function several times while it looks for an iteration count; each call overwrites the
  // value, so the last one is printed.
  gSystemMicroseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
}
BENCHMARK(renderSystemWith300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Arguments that Initialize did not take are reported and end the program with 1 before anything
  // is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("city-block-draw-calls %d\n", gBlockStats.drawCalls);
  std::printf("city-block-triangles %lld\n", static_cast<long long>(gBlockStats.triangles));
  std::printf("render-system-us-300-objects %.1f\n", gSystemMicroseconds);
  if (!gFrameMs.empty()) {
    // Puts the middle value in its sorted place without sorting the rest. For an even count it is
    // the upper of the two middle values: with 4 frames, index 2, the third smallest.
    std::nth_element(gFrameMs.begin(), gFrameMs.begin() + static_cast<std::ptrdiff_t>(gFrameMs.size() / 2), gFrameMs.end());
    std::printf("frame-ms-offscreen-720p %.2f\n", gFrameMs[gFrameMs.size() / 2]);
  }
  return 0;
}
