// Level1's rendering figures:
//   render-walk-us            the render system's walk of Level1 on the null backend, a frame:
//                             gathering cameras, the light, every shown mesh renderer and the
//                             effects, and the renderer's culling and batching (goal <= 300)
//   render-walk-us-city-x8    the same with the static city eight times over: the walk grows
//                             with what is shown, the copies far from the camera add little
//   level1-frame-ms-720p      median wall time of a whole Level1 frame at 1280x720 offscreen
//                             (Mesa llvmpipe here), at the quality a fresh install picks
//   level1-draw-calls-720p, level1-mesh-instances-720p, level1-shadow-draw-calls-720p
//                             what the last of those frames drew
// In the quick mode (bench_mode.h) a few frames of each.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/modules.h"
#include "bench_mode.h"
#include "city_copies.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"
#include "scenario/scenario.h"

namespace {

using namespace busline;

constexpr float kFrame = 1.0f / 60.0f;


double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Level1 loaded and its objective dialog open, the bus on its mark.
void loadLevel1(Engine& engine) {
  engine.scenes().loadBuildList(std::filesystem::path(BUSLINE_ASSET_DIR) / "scenes" / "build.json");
  Scenario script;
  script.file = "level1-render";
  if (auto error = parseScenario("store set CurrentLevel int 1\nscene Level1\nwait 0.5\n", script)) {
    std::fprintf(stderr, "level1-render: %s\n", error->message.c_str());
    std::exit(2);
  }
  const ScenarioResult result = runScenario(engine, script, kFrame);
  if (result.exitCode != 0) {
    std::fprintf(stderr, "loading Level1 failed: %s\n", result.message.c_str());
    std::exit(1);
  }
}

// Microseconds of one render walk on the null backend, the median of many.
double renderWalkMicroseconds(int cities) {
  Engine engine({BUSLINE_ASSET_DIR, nullptr, true});
  installModules(engine, ModuleOptions{true, false, true});
  loadLevel1(engine);
  copyStaticCity(engine.scene(), cities);
  engine.runFrame(kFrame);  // meshes resolved and the copies placed, as after any frame
  RenderSystem* render = renderSystem(engine);
  std::vector<double> samples;
  const int count = bench::quickMode() ? 5 : 400;
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    render->render(engine);
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  return median(samples);
}

render::FrameStats gOffscreenStats;

// Milliseconds of a whole offscreen frame, GPU work finished; 0 when no context opens.
double offscreenFrameMilliseconds() {
  Engine engine({BUSLINE_ASSET_DIR, nullptr, true});
  installModules(engine, ModuleOptions{true, true, true});
  RenderSystem* render = renderSystem(engine);
  if (!render->renderer().drawsPixels()) return 0.0;
  loadLevel1(engine);
  std::vector<double> samples;
  const int count = bench::quickMode() ? 3 : 60;
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine.runFrame(kFrame);
    render->renderer().finishGpu();
    samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  gOffscreenStats = render->lastFrameStats();
  return median(samples);
}

}  // namespace

int main() {
  setupLog({spdlog::level::warn, std::nullopt});
  std::printf("render-walk-us %.1f\n", renderWalkMicroseconds(1));
  std::printf("render-walk-us-city-x8 %.1f\n", renderWalkMicroseconds(8));
  std::printf("level1-frame-ms-720p %.2f\n", offscreenFrameMilliseconds());
  std::printf("level1-draw-calls-720p %d\n", gOffscreenStats.drawCalls);
  std::printf("level1-mesh-instances-720p %d\n", gOffscreenStats.meshInstances);
  std::printf("level1-shadow-draw-calls-720p %d\n", gOffscreenStats.shadowDrawCalls);
  return 0;
}
