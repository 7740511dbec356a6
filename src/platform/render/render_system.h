#pragma once
// The render subsystem: each frame it draws the running scene from its
// Camera, Light, MeshRenderer, ParticleEmitter and LensFlare components and
// the scene's environment, then the 2D layer of any OverlayDrawer subsystem.
//
// It runs one of three ways, chosen by installRender:
//   windowed   a real window (platform/window) and the GL backend;
//   offscreen  headless, but frames are real pixels through SDL's offscreen
//              driver, for --screenshot and the scenario screenshot command;
//   null       headless without pixels: everything is counted, nothing drawn.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/graphics_quality.h"
#include "platform/render/mesh_grid.h"
#include "platform/render/pointer_set.h"
#include "platform/render/render_types.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_environment.h"
#include "platform/subsystem.h"

namespace busline::window {
class Window;
}

namespace busline {

class Camera;
class GameObject;
class LensFlare;
class Light;
class MeshRenderer;
class ParticleEmitter;

class RenderSystem final : public Subsystem {
 public:
  // `window` may be null (null backend, or a test's own context).
  RenderSystem(std::unique_ptr<window::Window> window, std::unique_ptr<render::Renderer> renderer);
  ~RenderSystem() override;

  const char* name() const override { return "render"; }
  void render(Engine& engine) override;
  void sceneLoaded(Engine& engine, Scene& scene) override;

  render::Renderer& renderer() { return *renderer_; }
  window::Window* window() const { return window_.get(); }
  // Draw calls, triangles and more of the last frame drawn.
  const render::FrameStats& lastFrameStats() const { return renderer_->lastFrameStats(); }
  const render::SceneEnvironment& environment() const { return environment_; }

  // Off: frames are not walked at all (a headless run that draws no pixels).
  // Screenshots still draw.
  void setDrawsFrames(bool draws) { drawsFrames_ = draws; }

  // The shown mesh renderers by place; MeshRenderer keeps itself in it.
  render::MeshGrid& meshGrid() { return meshGrid_; }
  // Metres from each camera beyond which meshes are not drawn (the camera's
  // far clip still applies); the graphics quality sets it.
  void setDrawDistance(float metres) { drawDistance_ = metres; }
  float drawDistance() const { return drawDistance_; }

  // The graphics quality in force: the store's "GraphicsQuality", or the
  // machine's default while it is unset; followed every frame, applied at once.
  std::optional<render::GraphicsQuality> quality() const { return quality_; }

  // Draws the scene as it is now and writes the picture. "" or what went wrong.
  std::string screenshot(Engine& engine, const std::filesystem::path& file);

 private:
  glm::ivec2 framebufferSize() const;
  void drawFrame(Engine& engine);
  void followQuality(Engine& engine);
  void applyQuality(render::GraphicsQuality quality);
  void reopenWindow(int multisamples);
  void followMoves(const Scene& scene);
  bool followedWithAParent(const GameObject& object) const;
  float reachOf(const Camera& camera) const;
  bool drawMesh(MeshRenderer& component, Vec3 eye, float reach);
  void drawMeshes(Scene& scene);
  void boundCell(render::MeshGrid::Cell& cell) const;
  void drawEffects(Scene& scene, const render::DirectionalLight& sun);
  const Camera* mainCamera() const;
  render::DirectionalLight sunOf(const Scene& scene);
  void addLamps(const Scene& scene);

  std::unique_ptr<window::Window> window_;
  std::unique_ptr<render::Renderer> renderer_;
  render::SceneEnvironment environment_;
  const Scene* environmentOf_ = nullptr;
  std::string environmentText_;  // what it was read from, so a change is seen
  bool drawsFrames_ = true;
  render::MeshGrid meshGrid_;
  float drawDistance_ = 1.0e9f;
  std::uint64_t walk_ = 0;  // counts mesh walks, to draw each renderer once per walk
  std::uint64_t followed_ = 0;  // counts rounds of following moves, to place each renderer once per round
  std::optional<render::GraphicsQuality> quality_;
  std::optional<render::GraphicsQuality> machineDefault_;
  // This frame's finds, kept so a frame allocates nothing once they have grown.
  std::vector<Camera*> cameras_;
  std::vector<Light*> suns_;
  std::vector<ParticleEmitter*> emitters_;
  std::vector<LensFlare*> flares_;
  std::vector<GameObject*> moveStack_;
  render::PointerSet followedRoots_;  // the moved objects followed this frame
};

}  // namespace busline
