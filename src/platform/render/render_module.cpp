#include "platform/render/render_module.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/store.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/window/window.h"

namespace busline {
namespace {

void registerClassesOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Registry& r = Registry::instance();
  r.add<MeshRenderer>("MeshRenderer");
  r.add<Camera>("Camera");
  r.add<Light>("Light");
  r.add<ParticleEmitter>("ParticleEmitter");
  r.add<LensFlare>("LensFlare");
}

// A window and the GL backend, or nothing (and the reason logged): the game
// then keeps running on the null backend.
// The window opens with the multisampling of the stored quality; without one,
// with none, until the render system has seen what the machine is.
std::unique_ptr<RenderSystem> openDrawingSystem(bool offscreen, Store& store) {
  window::WindowSettings settings;
  settings.offscreen = offscreen;
  const int stored = store.getInt(render::kGraphicsQualityKey, -1);
  settings.multisamples = stored < 0 ? 0 : render::qualitySettings(render::graphicsQualityFromInt(stored)).multisamples;
  settings.vsync = !offscreen;
  std::string error;
  auto window = window::Window::open(settings, &error);
  if (!window) {
    spdlog::error("render: {}; nothing will be drawn", error);
    return nullptr;
  }
  auto backend = render::makeGlBackend(&error);
  if (!backend) {
    spdlog::error("render: {}; nothing will be drawn", error);
    return nullptr;
  }
  return std::make_unique<RenderSystem>(std::move(window), std::make_unique<render::Renderer>(std::move(backend)));
}

}  // namespace

void installRender(Engine& engine, const ModuleOptions& options) {
  registerClassesOnce();
  std::unique_ptr<RenderSystem> system;
  if (!options.headless || options.renderOffscreen) system = openDrawingSystem(options.headless, engine.store());
  if (!system) {
    system = std::make_unique<RenderSystem>(nullptr, std::make_unique<render::Renderer>(render::makeNullBackend()));
    system->setDrawsFrames(options.countHeadlessFrames);
  } else if (options.headless && !options.countHeadlessFrames) {
    // The game's own headless run renders offscreen only for its pictures: a
    // screenshot draws the frame it takes, so the frames between cost nothing.
    system->setDrawsFrames(false);
  }
  system->renderer().setTextureFolder((engine.assetsDir() / "textures").string());
  RenderSystem* raw = system.get();
  engine.hooks().screenshot = [raw, &engine](const std::filesystem::path& file) { return raw->screenshot(engine, file); };
  engine.hooks().graphicsQuality = [raw] {
    const auto quality = raw->quality();
    return static_cast<int>(quality.value_or(render::GraphicsQuality::Low));
  };
  engine.addSubsystem(std::move(system));
}

RenderSystem* renderSystem(Engine& engine) { return engine.subsystem<RenderSystem>(); }

}  // namespace busline
