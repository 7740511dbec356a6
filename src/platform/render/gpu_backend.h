#pragma once
// The seam between the renderer and a graphics API. The renderer decides what
// is drawn, culls and batches; a backend only carries out the calls. Every
// draw* call below is exactly one draw call on the GPU, which is why the
// renderer can count draw calls and triangles the same way for every backend.

#include <memory>
#include <span>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/image.h"
#include "platform/render/mesh_data.h"
#include "platform/render/render_types.h"
#include "platform/render/ui_painter.h"

namespace busline::render {

// One drawn copy of a mesh.
struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  glm::vec4 params{0.0f};  // x: tiling in metres (0: mesh uv), y: 1 when unlit
};

// A camera-facing sprite: particles, glowing lights.
struct SpriteInstance {
  glm::vec4 positionSize{0.0f, 0.0f, 0.0f, 1.0f};  // world position, width in metres
  glm::vec4 colour{1.0f};
  glm::vec4 stretch{0.0f};  // world direction and extra length in metres (rain streaks); w 0 for round
};

// Overlay vertices are in framebuffer pixels from the bottom left.
struct OverlayVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};     // texture coordinates, v = 0 at the picture's top row
  glm::vec2 local{0.0f};  // 0..1 across the quad from its bottom left, for filling
  glm::vec4 colour{1.0f};
  glm::vec4 fill{0.0f};   // mode, amount, origin, clockwise (see FillMode, FillOrigin)
};

// The most lamps a frame's meshes are lit by.
inline constexpr int kMaxLamps = 8;

struct CameraPass {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};
  glm::ivec4 viewport{0};  // x, y, width, height in pixels from the bottom left
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColour{0.0f};
  Environment environment;
  DirectionalLight light;
  bool lightOn = true;
  bool shadowed = false;  // a shadow map was drawn this frame
  glm::mat4 shadowViewProjection{1.0f};
  // The lamps lighting the pass, at most kMaxLamps; none: the sun alone.
  std::span<const Lamp> lamps;
};

enum class TextureUse {
  Surface,  // repeats, mipmapped: meshes
  Sprite,   // clamped to its edges: UI, text, sprites
};

class GpuBackend {
 public:
  virtual ~GpuBackend() = default;

  // False for the null backend: nothing is drawn and pixels cannot be read.
  virtual bool drawsPixels() const = 0;

  virtual MeshId createMesh(const MeshData& mesh) = 0;
  virtual void destroyMesh(MeshId mesh) = 0;
  virtual TextureId createTexture(const Image& image, TextureUse use) = 0;
  virtual void destroyTexture(TextureId texture) = 0;

  // Clears the whole frame to `background` (what shows where no camera draws).
  virtual void beginFrame(glm::ivec2 framebufferSize, glm::vec4 background) = 0;

  // Texels along each side of the shadow map (kShadowMapSize until set).
  virtual void setShadowMapSize(int /*texels*/) {}
  // Filtering of Surface textures, those made already too: at most
  // `anisotropy` samples along a slope (1 for none); without `blendMipmaps`
  // the nearer mipmap level only. Until set: the most the GPU offers (up to
  // 8) and blended levels.
  virtual void setSurfaceFiltering(int /*anisotropy*/, bool /*blendMipmaps*/) {}
  // Shadow map samples per pixel: 1, or 4 (the default) for softer edges.
  virtual void setShadowSamples(int /*samples*/) {}
  virtual void beginShadowPass(const glm::mat4& lightViewProjection) = 0;
  virtual void drawShadowCasters(MeshId mesh, std::span<const MeshInstance> instances) = 0;

  virtual void beginCameraPass(const CameraPass& pass) = 0;
  // texture 0 draws untextured; transparent meshes blend and keep the depth buffer.
  virtual void drawMeshes(MeshId mesh, TextureId texture, bool transparent, std::span<const MeshInstance> instances) = 0;
  // The sky gradient wherever nothing opaque was drawn in this camera pass.
  virtual void drawSky() = 0;
  virtual void drawSprites(TextureId texture, Blend blend, std::span<const SpriteInstance> sprites) = 0;

  // Anti-aliasing by FXAA: while on, camera passes draw into a picture of
  // the backend's own and smoothScene() draws it to the frame with its
  // stair-stepped edges smoothed, before the overlay.
  virtual void setSmoothing(bool /*on*/) {}
  // Below 1, camera passes (their viewports given in frame pixels) draw into
  // a picture of the backend's own this much the frame's size along each
  // side, and smoothScene() stretches it over the frame, smoothed or not,
  // before the overlay is drawn at the frame's own size. 1 until set.
  virtual void setRenderScale(float /*scale*/) {}
  virtual void smoothScene() {}

  virtual void beginOverlay(glm::ivec2 framebufferSize) = 0;
  // Triangles, three vertices each. `clip` in pixels (x, y, w, h) or nullptr.
  virtual void drawOverlay(TextureId texture, Blend blend, const glm::ivec4* clip,
                           std::span<const OverlayVertex> vertices) = 0;

  virtual void endFrame() = 0;
  // Waits until the GPU has finished the frame (for timing); no-op when headless.
  virtual void finish() {}

  // The finished frame, top row first; call after endFrame and before the
  // window swaps. Empty for a backend that draws nothing.
  virtual Image readPixels() = 0;
};

// Counts nothing itself and draws nothing: for headless runs and tests.
std::unique_ptr<GpuBackend> makeNullBackend();

// Needs a current OpenGL 3.3 core context (see platform/window/window.h).
// Returns nullptr and fills `error` when the shaders cannot be built.
std::unique_ptr<GpuBackend> makeGlBackend(std::string* error);

}  // namespace busline::render
