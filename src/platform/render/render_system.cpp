#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/image.h"
#include "platform/render/overlay_drawer.h"
#include "platform/render/render_components.h"
#include "platform/render/scene_order.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/window/window.h"

namespace busline {
namespace {

// Built-in shape or the component's own vertices, cached on the component
// until its fields change.
void resolveMesh(render::Renderer& renderer, MeshRenderer& component) {
  MeshRenderer::Resolved& r = component.resolved();
  const bool custom = component.mesh == "custom";
  const bool same = r.renderer == renderer.serial() && r.mesh == component.mesh && r.size == component.size &&
                    (!custom || (r.vertices == component.vertices && r.triangles == component.triangles &&
                                 r.uvs == component.uvs));
  if (!same) {
    if (r.renderer == renderer.serial() && r.mesh == "custom") renderer.destroyMesh(r.id);
    r.renderer = renderer.serial();
    r.mesh = component.mesh;
    r.size = component.size;
    r.vertices = custom ? component.vertices : std::vector<Vec3>{};
    r.triangles = custom ? component.triangles : std::vector<int>{};
    r.uvs = custom ? component.uvs : std::vector<Vec2>{};
    r.id = 0;
    r.texture.clear();
    r.textureId = 0;
    render::MeshKind kind{};
    if (custom) {
      render::MeshData data;
      const bool textured = component.uvs.size() == component.vertices.size();
      for (size_t i = 0; i < component.vertices.size(); ++i)
        data.vertices.push_back({component.vertices[i], Vec3(0, 1, 0), textured ? component.uvs[i] : Vec2(0)});
      for (int i : component.triangles) data.indices.push_back(static_cast<std::uint32_t>(std::max(i, 0)));
      std::string problem = render::meshDataProblem(data);
      if (problem.empty() && !component.uvs.empty() && !textured)
        problem = std::to_string(component.uvs.size()) + " uvs for " + std::to_string(component.vertices.size()) +
                  " vertices (give one per vertex, or none)";
      if (problem.empty()) r.id = renderer.createMesh(render::withFlatNormals(data), &problem);
      if (!r.id) spdlog::warn("MeshRenderer on {}: custom mesh not drawn: {}", component.gameObject().path(), problem);
      r.scale = component.size;
    } else if (render::meshKindFromName(component.mesh, &kind)) {
      const render::BuiltinMesh built = renderer.builtinMesh(kind, component.size);
      r.id = built.mesh;
      r.scale = built.scale;
    } else {
      spdlog::warn("MeshRenderer on {}: no mesh \"{}\" (box, plane, sphere, cylinder, capsule, wedge, ramp, custom)",
                   component.gameObject().path(), component.mesh);
    }
  }
  if (r.texture != component.texture || (r.textureId == 0 && !component.texture.empty() && r.texture.empty())) {
    r.texture = component.texture;
    r.textureId = renderer.texture(component.texture);
  }
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<window::Window> window, std::unique_ptr<render::Renderer> renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)) {}

RenderSystem::~RenderSystem() {
  // GL deletes act on the current context, so this window's must be current while the renderer
  // goes.
  if (window_) window_->makeCurrent();
  renderer_.reset();  // its GL objects go before the context
  window_.reset();
}

glm::ivec2 RenderSystem::framebufferSize() const { return window_ ? window_->drawableSize() : glm::ivec2(1280, 720); }

// A new scene may sit at the address of the old one, so comparing pointers in drawFrame is not
// enough; null forces the environment to be parsed again.
void RenderSystem::sceneLoaded(Engine&, Scene&) { environmentOf_ = nullptr; }

// A renderer whose object or a parent moved may now lie in another cell. A
// renderer under several moved objects is placed once, at the first of them,
// so the cells' lists keep the order they always had; an object whose parent
// was followed before it this frame has been followed with it.
void RenderSystem::followMoves(const Scene& scene) {
  const ClassInfo* meshClass = registeredClass<MeshRenderer>();
  const std::uint64_t round = ++followed_;
  followedRoots_.beginRound(scene.movedObjects().size());
  std::vector<GameObject*>& stack = moveStack_;
  for (const Ref<GameObject>& ref : scene.movedObjects()) {
    GameObject* moved = ref.get();
    if (!moved || followedWithAParent(*moved) || !moved->activeInHierarchy()) continue;
    followedRoots_.insert(moved);
    stack.push_back(moved);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      for (const auto& c : o->components()) {
        if (c->classInfo() != meshClass) continue;
        auto& mesh = *static_cast<MeshRenderer*>(c.get());
        if (mesh.gridPlace().followed == round) continue;
        mesh.gridPlace().followed = round;
        mesh.gridPlace().worldKnown = false;
        meshGrid_.place(mesh);
      }
      for (size_t i = 0; i < o->childCount(); ++i) {
        if (o->child(i)->activeSelf()) stack.push_back(o->child(i));
      }
    }
  }
}

bool RenderSystem::followedWithAParent(const GameObject& object) const {
  for (const GameObject* p = object.parent(); p; p = p->parent())
    if (followedRoots_.contains(p)) return true;
  return false;
}

// Draws it unless all of it lies farther than `reach` metres from `eye`.
bool RenderSystem::drawMesh(MeshRenderer& component, Vec3 eye, float reach) {
  MeshRenderer::GridPlace& place = component.gridPlace();
  if (!place.worldKnown) {
    place.world = component.gameObject().worldMatrix();
    // The largest scale of its axes: its size times this bounds how far it reaches.
    const Mat4& m = place.world;
    place.stretch = std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                                        glm::dot(Vec3(m[2]), Vec3(m[2]))}));
    place.worldKnown = true;
    place.preparedFor = 0;
  }
  const Mat4& world = place.world;
  const float farthest = reach + 0.5f * glm::length(component.size) * place.stretch;
  const Vec3 away = Vec3(world[3]) - eye;
  if (glm::dot(away, away) > farthest * farthest) return false;
  resolveMesh(*renderer_, component);
  const MeshRenderer::Resolved& r = component.resolved();
  if (!r.id) return true;
  render::Material material;
  material.colour = component.color;
  material.texture = r.textureId;
  material.tiling = component.tiling;
  material.unlit = component.unlit;
  material.castsShadow = component.castShadows;
  material.layer = component.layer;
  if (place.preparedFor != renderer_->serial() || place.preparedMesh != r.id || place.preparedScale != r.scale ||
      !(place.preparedMaterial == material)) {
    place.prepared = renderer_->prepareMesh(r.id, material, glm::scale(world, r.scale));
    place.preparedFor = renderer_->serial();
    place.preparedMesh = r.id;
    place.preparedScale = r.scale;
    place.preparedMaterial = material;
    const render::PreparedMesh& p = place.prepared;
    meshGrid_.widen(component, p.centre - p.radius, p.centre + p.radius);
  }
  renderer_->drawPrepared(place.prepared);
  return true;
}

// How far from a camera its meshes are looked for: a map shows the whole of
// its frame, whatever the draw distance.
float RenderSystem::reachOf(const Camera& camera) const {
  if (!camera.orthographic) return std::min(camera.farClip, drawDistance_);
  const Vec2 pixels = camera.viewportSize * Vec2(framebufferSize());
  const float aspect = pixels.y > 0.0f ? pixels.x / pixels.y : 1.0f;
  const float halfHeight = camera.orthographicSize;
  return camera.farClip + std::hypot(halfHeight, halfHeight * aspect);
}

// Only the shown renderers near a camera, from the grid: hidden parts of the
// level and city blocks out of reach cost nothing here, and neither do cells
// that no camera and no shadow sees. A lens flare looks for meshes between it
// and the camera, seen or not: with one in the frame every near cell is walked.
void RenderSystem::drawMeshes(Scene& scene) {
  followMoves(scene);
  const std::uint64_t walk = ++walk_;
  const bool cullCells = flares_.empty();
  const std::uint64_t serial = renderer_->serial();
  scene.forEachEnabled<Camera>([&](Camera& camera) {
    const Vec3 eye = camera.gameObject().position();
    const auto layers = static_cast<std::uint32_t>(camera.cullingMask);
    const float reach = reachOf(camera);
    auto visit = [&](MeshRenderer& component) {
      const MeshRenderer::GridPlace& place = component.gridPlace();
      if (place.seen == walk) return;
      // Drawn before where it still is, and out of every view now: nothing to look at.
      if (cullCells && place.worldKnown && place.preparedFor == serial && !renderer_->mayShow(place.prepared)) return;
      if (drawMesh(component, eye, reach)) component.gridPlace().seen = walk;
    };
    meshGrid_.forEachNear(
        eye, reach, layers,
        [&](render::MeshGrid::Cell& cell, int layer) {
          if (cullCells && cell.bounded && !renderer_->boxMayShow(cell.lo, cell.hi, layer)) return;
          for (MeshRenderer* component : cell.renderers) visit(*component);
          if (!cell.bounded) boundCell(cell);
        },
        visit);
  });
}

// The box around what a cell's renderers draw, once every one of them has
// been drawn where it now is; until then the cell is walked whole.
void RenderSystem::boundCell(render::MeshGrid::Cell& cell) const {
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const MeshRenderer* component : cell.renderers) {
    const MeshRenderer::GridPlace& place = component->gridPlace();
    if (!place.worldKnown || place.preparedFor != renderer_->serial() || !place.prepared.mesh) return;
    lo = glm::min(lo, place.prepared.centre - place.prepared.radius);
    hi = glm::max(hi, place.prepared.centre + place.prepared.radius);
  }
  if (cell.renderers.empty()) return;
  cell.lo = lo;
  cell.hi = hi;
  cell.bounded = true;
}

void RenderSystem::drawEffects(Scene& scene, const render::DirectionalLight& sun) {
  render::enabledInOrder(scene, emitters_);
  for (ParticleEmitter* emitter : emitters_) renderer_->drawParticles(emitter->particles());
  if (flares_.empty()) return;
  const Camera* main = mainCamera();
  for (LensFlare* flare : flares_) {
    render::LensFlareView view;
    view.position = flare->gameObject().position();
    // Far along the way back to the sun, so the glow sits where the sun is.
    if (flare->followSun && main) view.position = main->gameObject().position() - glm::normalize(sun.direction) * 900.0f;
    view.colour = flare->color;
    view.brightness = flare->brightness;
    view.size = flare->size;
    renderer_->drawLensFlare(view);
  }
}

// What Camera::main finds, from this frame's cameras.
const Camera* RenderSystem::mainCamera() const {
  for (const Camera* camera : cameras_)
    if (camera->isMain()) return camera;
  return nullptr;
}

// The first sun in the scene's order; the scene's own when there is none.
render::DirectionalLight RenderSystem::sunOf(const Scene& scene) {
  suns_.clear();
  scene.forEachEnabled<Light>([&](Light& light) {
    if (!light.isLamp()) suns_.push_back(&light);
  });
  render::inSceneOrder(suns_);
  return suns_.empty() ? environment_.sun : suns_.front()->sun();
}

// Every lamp that is on: by night all of them, by day those not kept for the night.
void RenderSystem::addLamps(const Scene& scene) {
  const bool night = environment_.environment.night;
  scene.forEachEnabled<Light>([&](Light& light) {
    if (light.isLamp() && (night || !light.nightOnly) && light.intensity > 0.0f) renderer_->addLamp(light.lamp());
  });
}

void RenderSystem::drawFrame(Engine& engine) {
  Scene& scene = engine.scene();
  if (environmentOf_ != &scene || environmentText_ != scene.environmentJson()) {
    environmentText_ = scene.environmentJson();
    std::vector<std::string> problems;
    environment_ = render::parseSceneEnvironment(scene.environmentJson(), &problems);
    for (const std::string& p : problems) spdlog::warn("scene {}: {}", scene.name(), p);
    environmentOf_ = &scene;
  }
  if (window_) window_->makeCurrent();
  renderer_->beginFrame(framebufferSize());
  renderer_->setEnvironment(environment_.environment);
  const render::DirectionalLight sun = sunOf(scene);
  renderer_->setSun(sun);
  addLamps(scene);
  render::enabledInOrder(scene, cameras_);
  for (const Camera* camera : cameras_) renderer_->addCamera(camera->view());
  render::enabledInOrder(scene, flares_);
  drawMeshes(scene);
  drawEffects(scene, sun);
  if (auto* overlay = engine.subsystem<render::OverlayDrawer>()) overlay->drawOverlay(*renderer_);
  // The frame before this one was drawing on the GPU's side until now (see
  // Window::presentLater); it must be shown before this one draws over it.
  if (window_) window_->presentOwed();
  renderer_->endFrame();
}

void RenderSystem::followQuality(Engine& engine) {
  const int stored = engine.store().getInt(render::kGraphicsQualityKey, -1);
  // Worked out once and kept, so a window reopened later does not change the default.
  if (!machineDefault_) {
    const bool software = window_ && render::isSoftwareRenderer(window_->rendererName());
    machineDefault_ = render::defaultGraphicsQuality(std::nullopt, software);
  }
  const render::GraphicsQuality wanted = stored < 0 ? *machineDefault_ : render::graphicsQualityFromInt(stored);
  // quality_ is empty before the first call, so the first frame applies a quality in any case.
  if (quality_ != wanted) applyQuality(wanted);
}

void RenderSystem::applyQuality(render::GraphicsQuality quality) {
  const render::QualitySettings settings = render::qualitySettings(quality);
  quality_ = quality;
  drawDistance_ = settings.drawDistance;
  // Offscreen frames (screenshots) stay exact: no multisampling there.
  if (window_ && !window_->offscreen() && window_->settings().multisamples != settings.multisamples)
    reopenWindow(settings.multisamples);
  renderer_->setShadowMapSize(settings.shadowMapSize);
  renderer_->setLampBudget(settings.lamps);
  // FXAA only where multisampling does not already smooth the edges.
  const bool multisampled = window_ && !window_->offscreen() && window_->settings().multisamples > 0;
  renderer_->setSmoothing(settings.fxaa && !multisampled);
  renderer_->setRenderScale(settings.renderScale);
  renderer_->setSurfaceFiltering(settings.anisotropy, settings.blendMipmaps);
  renderer_->setShadowSamples(settings.shadowSamples);
  renderer_->setDetailReach(settings.detail);
}

// A window's multisampling is fixed when it opens: open it again, with a new
// renderer (meshes and textures are made again on the next frame).
void RenderSystem::reopenWindow(int multisamples) {
  // Size and fullscreen state are read from the live window, as the user may have changed them
  // since it opened. Everything needed later, the texture folder included, is copied before the
  // old objects go.
  window::WindowSettings settings = window_->settings();
  settings.multisamples = multisamples;
  settings.size = window_->size();
  settings.fullscreen = window_->fullscreen();
  const std::string textures = renderer_->textureFolder();
  window_->makeCurrent();
  renderer_.reset();
  window_.reset();
  std::string error;
  window_ = window::Window::open(settings, &error);
  std::unique_ptr<render::GpuBackend> backend = window_ ? render::makeGlBackend(&error) : nullptr;
  if (!backend) {
    spdlog::error("render: {} after a change of multisampling; nothing will be drawn", error);
    // A window without a backend is dropped as well. With window_ null, applyQuality does not try
    // to reopen on later quality changes.
    window_.reset();
    backend = render::makeNullBackend();
  }
  renderer_ = std::make_unique<render::Renderer>(std::move(backend));
  renderer_->setTextureFolder(textures);
}

void RenderSystem::render(Engine& engine) {
  followQuality(engine);
  if (drawsFrames_) {
    drawFrame(engine);
  } else {
    // The frame's moves are forgotten at its end: a later picture must still
    // draw what moved here where it is now, not where an earlier picture saw it.
    followMoves(engine.scene());
  }
}

std::string RenderSystem::screenshot(Engine& engine, const std::filesystem::path& file) {
  if (!renderer_->drawsPixels())
    return "this run draws no pixels (headless without offscreen rendering, or the window could not open)";
  // Quality comes first because it may replace the renderer. The frame is then drawn whatever
  // drawsFrames_ says, and its pixels are read before the window can swap.
  followQuality(engine);
  drawFrame(engine);
  renderer_->finishGpu();
  const render::Image image = renderer_->readPixels();
  std::string error;
  if (!render::writePng(file.string(), image, &error)) return error;
  spdlog::info("screenshot {} ({}x{}, {} draw calls, {} triangles)", file.string(), image.width, image.height,
               lastFrameStats().drawCalls, lastFrameStats().triangles);
  return "";
}

}  // namespace busline
