#pragma once
// Renderer: what the game draws each frame, independent of any graphics API
// and of scene objects. It culls meshes against each camera, groups them by
// mesh and texture into instanced draws, draws one shadow map for the sun,
// then world sprites (particles), lens flares and the 2D layer.
//
// A frame:
//   renderer.beginFrame(framebufferPixels);
//   renderer.setEnvironment(env); renderer.setSun(sun);
//   renderer.addCamera(view);                      // one or more
//   renderer.drawMesh(mesh, material, model);      // any number
//   renderer.drawQuad(...), drawText(...)          // the UI (see ui_painter.h)
//   const FrameStats& stats = renderer.endFrame(); // all GPU work happens here
//   Image shot = renderer.readPixels();            // before the window swaps
//
// Draw calls and triangles are counted in the renderer, one per backend draw,
// so the null backend reports exactly what the GL backend would draw.
// Destroy the renderer before the GL context it draws with.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/camera_math.h"
#include "platform/render/gpu_backend.h"
#include "platform/render/key_order.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_detail.h"
#include "platform/render/particles.h"
#include "platform/render/prepared_mesh.h"
#include "platform/render/render_types.h"
#include "platform/render/text_cache.h"
#include "platform/render/ui_painter.h"

namespace busline::render {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A built-in shape ready to draw: scale the model matrix by `scale`.
struct BuiltinMesh {
  MeshId mesh = 0;
  glm::vec3 scale{1.0f};
};

// A glow where a bright light is, with ghosts mirrored across the screen
// centre. Drawn for the main camera only, and not at all while an opaque
// mesh's box stands between the camera and the light (a mesh around the
// light itself, such as a lamp's bulb, does not hide it).
struct LensFlareView {
  glm::vec3 position{0.0f};  // world position of the light
  glm::vec4 colour{1.0f, 0.95f, 0.8f, 1.0f};
  float brightness = 1.0f;   // 0..1 scales every sprite's alpha
  float size = 220.0f;       // canvas units across the main glow
};

class Renderer final : public UiPainter {
 public:
  explicit Renderer(std::unique_ptr<GpuBackend> backend, std::string fontPath = kDefaultFontPath);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool drawsPixels() const { return backend_->drawsPixels(); }
  // Tells renderers apart for caches kept elsewhere, even one made where an old one was.
  std::uint64_t serial() const { return serial_; }
  // Texels along each side of the sun's shadow map.
  void setShadowMapSize(int texels);
  int shadowMapSize() const { return shadowMapSize_; }
  // See GpuBackend: texture filtering of surfaces and shadow samples.
  void setSurfaceFiltering(int anisotropy, bool blendMipmaps) { backend_->setSurfaceFiltering(anisotropy, blendMipmaps); }
  void setShadowSamples(int samples) { backend_->setShadowSamples(samples); }
  // Round built-in shapes this small on screen are drawn with fewer facets
  // (see mesh_detail.h); the default keeps every shape in full.
  void setDetailReach(const DetailReach& reach) { detailReach_ = reach; }
  const DetailReach& detailReach() const { return detailReach_; }

  // --- resources -------------------------------------------------------------
  // A shape of `size` metres (see mesh_data.h). Capsules are built per
  // height-to-width ratio so their ends stay round.
  BuiltinMesh builtinMesh(MeshKind kind, glm::vec3 size);
  // A mesh given as data; 0 and a message when the data is malformed.
  MeshId createMesh(const MeshData& mesh, std::string* error);
  std::size_t triangleCount(MeshId mesh) const;
  // Frees a mesh made with createMesh; drawing it afterwards draws nothing.
  void destroyMesh(MeshId mesh);

  // Pictures by name: built-in ones first, then <folder>/<name>.png.
  void setTextureFolder(std::string folder) { textureFolder_ = std::move(folder); }
  const std::string& textureFolder() const { return textureFolder_; }
  TextureId texture(std::string_view name) override;
  TextureId createTexture(const Image& image, TextureUse use);

  // --- the frame -------------------------------------------------------------
  void beginFrame(glm::ivec2 framebufferSize);
  void setEnvironment(const Environment& environment) { environment_ = environment; }
  void setSun(const DirectionalLight& sun, bool on = true) {
    sun_ = sun;
    sunOn_ = on;
    views_.known = false;
  }
  void addCamera(const CameraView& camera) {
    cameras_.push_back(camera);
    views_.known = false;
  }
  // Once the frame's cameras and sun are given: whether a mesh of `layer`
  // lying inside the box lo..hi could be drawn by a camera or cast a shadow
  // this frame. False only where every such mesh would be culled anyway, so a
  // caller may leave out what lies in that box without changing the picture.
  bool boxMayShow(const glm::vec3& lo, const glm::vec3& hi, int layer);
  // The same for a prepared mesh, by its bounding sphere.
  bool mayShow(const PreparedMesh& prepared);
  // A lamp that may light this frame; only the nearest few to the main camera do.
  void addLamp(const Lamp& lamp) { lamps_.push_back(lamp); }
  // FXAA over the 3D picture (for frames without multisampling).
  void setSmoothing(bool on) {
    smoothing_ = on;
    backend_->setSmoothing(on);
  }
  bool smoothing() const { return smoothing_; }
  // The 3D scene's size against the frame's along each side (see
  // GpuBackend::setRenderScale); the overlay keeps the frame's.
  void setRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.25f, 1.0f);
    backend_->setRenderScale(renderScale_);
  }
  float renderScale() const { return renderScale_; }
  // How many lamps light a frame at most (the graphics quality sets it).
  void setLampBudget(int lamps) { lampBudget_ = std::clamp(lamps, 0, kMaxLamps); }
  int lampBudget() const { return lampBudget_; }
  void drawMesh(MeshId mesh, const Material& material, const glm::mat4& model) {
    drawPrepared(prepareMesh(mesh, material, model));
  }
  // What drawMesh files; mesh 0 for a mesh this renderer does not have. Valid
  // until that mesh is destroyed.
  PreparedMesh prepareMesh(MeshId mesh, const Material& material, const glm::mat4& model) const;
  void drawPrepared(const PreparedMesh& prepared) {
    if (prepared.mesh) meshes_.push_back(prepared);
  }
  void drawSprites(TextureId texture, Blend blend, std::span<const SpriteInstance> sprites);
  void drawParticles(const ParticleSystem& particles);
  void drawLensFlare(const LensFlareView& flare) { flares_.push_back(flare); }

  // --- UiPainter ---------------------------------------------------------------
  CanvasScale canvas() const override { return canvas_; }
  void drawQuad(const UiQuad& quad) override;
  void drawText(const UiText& text) override;
  glm::vec2 measureText(std::string_view text, float fontSize, float wrapWidth = 0.0f) override;
  void pushClip(glm::vec4 rect) override;
  void popClip() override;

  // Carries the frame out and returns its counters.
  const FrameStats& endFrame();
  const FrameStats& lastFrameStats() const { return stats_; }
  std::size_t cachedTexts() const { return texts_.size(); }

  // Blocks until the GPU is done with the frame: for measuring frame time.
  void finishGpu() { backend_->finish(); }

  // The last finished frame, top row first; empty with the null backend.
  Image readPixels() { return backend_->readPixels(); }

 private:
  struct MeshInfo {
    std::size_t triangles = 0;
    BoundingSphere bounds;
    glm::vec3 boxMin{0.0f}, boxMax{0.0f};  // the mesh's own axis-aligned box
  };
  struct SpriteRun {
    TextureId texture = 0;
    Blend blend = Blend::Alpha;
    std::size_t first = 0, count = 0;
  };
  struct OverlayRun {
    TextureId texture = 0;
    Blend blend = Blend::Alpha;
    std::optional<glm::ivec4> clip;
    std::size_t first = 0, count = 0;  // vertices
  };
  struct OverlayList {
    std::vector<OverlayVertex> vertices;
    std::vector<OverlayRun> runs;
    void clear() {
      vertices.clear();
      runs.clear();
    }
  };
  // A quad in canvas units about a pivot point, before it becomes vertices.
  struct CanvasQuad {
    glm::vec2 pivotPoint{0.0f};
    glm::vec2 from{0.0f}, to{0.0f};  // corners relative to the pivot point
    float rotation = 0.0f;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 colour{1.0f};
    glm::vec4 fill{0.0f};
    TextureId texture = 0;
    Blend blend = Blend::Alpha;
    bool snapToPixels = false;
  };

  // The frame's views for boxMayShow: each camera's frustum and the sun's
  // shadow box, as the passes will cull with them.
  struct FrameViews {
    bool known = false;
    std::vector<std::pair<Frustum, std::uint32_t>> cameras;  // and their culling masks
    bool shadowed = false;
    Frustum light;
    std::uint32_t shadowMask = 0;
  };

  MeshId registerMesh(const MeshData& mesh);
  const FrameViews& views();
  std::size_t focusIndex() const;
  MeshData builtinMeshData(MeshKind kind, float capsuleRatio, int detail) const;
  // Sets each item's shown build for a pass that sees `pixelsPerMetre(distance)` per metre of radius.
  template <class PixelsPerMetre>
  void chooseDetail(const std::vector<std::size_t>& items, const glm::vec3& eye, PixelsPerMetre pixelsPerMetre);
  // Leaves out of `items` the meshes under `below` pixels in radius (0: none).
  template <class PixelsPerMetre>
  void dropSmall(std::vector<std::size_t>& items, const glm::vec3& eye, float below, PixelsPerMetre pixelsPerMetre) const;
  const CameraView* focusCamera() const;
  void drawShadowPass(const CameraView& focus);
  void drawCameraPass(const CameraView& camera);
  void drawMeshRuns(const std::vector<std::size_t>& sorted);
  void drawOverlayList(const OverlayList& list);
  void addFlareSprites(const CameraView& camera);
  bool hiddenByOpaqueMesh(const glm::vec3& eye, const glm::vec3& target) const;
  void addCanvasQuad(OverlayList& list, const CanvasQuad& quad);
  void addTextQuad(const UiText& text, const RenderedText& rendered);
  glm::ivec4 viewportPixels(const CameraView& camera) const;
  void countDraw(std::int64_t triangles, int* passCounter);

  std::unique_ptr<GpuBackend> backend_;
  std::uint64_t serial_;
  int shadowMapSize_ = kShadowMapSize;
  TextCache texts_;
  std::string textureFolder_ = "assets/textures";
  std::unordered_map<MeshId, MeshInfo> meshInfo_;
  std::map<int, MeshId> builtinMeshes_;  // by kind, capsules also by ratio
  // The coarser builds of the round built-in shapes, by their full build.
  std::unordered_map<MeshId, std::array<MeshId, kMeshDetails - 1>> coarser_;
  DetailReach detailReach_;
  std::map<std::string, TextureId, std::less<>> texturesByName_;

  glm::ivec2 framebuffer_{1280, 720};
  CanvasScale canvas_;
  Environment environment_;
  DirectionalLight sun_;
  bool sunOn_ = true;
  bool shadowReady_ = false;
  glm::mat4 shadowViewProjection_{1.0f};
  std::vector<CameraView> cameras_;
  FrameViews views_;
  std::vector<PreparedMesh> meshes_;
  std::vector<SpriteInstance> sprites_;
  std::vector<SpriteRun> spriteRuns_;
  std::vector<LensFlareView> flares_;
  std::vector<Lamp> lamps_;
  std::vector<Lamp> litLamps_;  // the ones chosen for this frame
  int lampBudget_ = 4;
  bool smoothing_ = false;
  float renderScale_ = 1.0f;
  OverlayList flareOverlay_;
  OverlayList uiOverlay_;
  std::vector<glm::vec4> clipStack_;  // canvas rects, already intersected
  std::vector<MeshInstance> scratchInstances_;
  // Kept from frame to frame so a frame allocates nothing once they have grown.
  std::vector<char> seen_;  // by mesh: drawn by some camera this frame
  std::vector<std::size_t> casters_, opaque_, transparent_;
  std::vector<std::pair<std::uint64_t, std::size_t>> sortKeys_;
  KeyOrder keyOrder_;
  FrameStats stats_;
};

}  // namespace busline::render
