/*
 * Stands in for a GPU: creating a resource returns a fresh id, the drawing calls do nothing, and a
 * picture read back is empty. The class sits in an unnamed namespace, so other code reaches it
 * through makeNullBackend, as a plain GpuBackend.
 */
#include "platform/render/gpu_backend.h"

namespace busline::render {
namespace {

// Hands out ids so the renderer's tables work as with a real backend.
class NullBackend final : public GpuBackend {
 public:
  bool drawsPixels() const override { return false; }
  // Counts up before returning, so the first mesh gets 1; MeshRenderer::Resolved keeps 0 for a
  // mesh not drawn yet. Destroying a mesh does not free its id for reuse.
  MeshId createMesh(const MeshData&) override { return ++lastMesh_; }
  void destroyMesh(MeshId) override {}
  TextureId createTexture(const Image&, TextureUse) override { return ++lastTexture_; }
  void destroyTexture(TextureId) override {}
  void beginFrame(glm::ivec2, glm::vec4) override {}
  void beginShadowPass(const glm::mat4&) override {}
  void drawShadowCasters(MeshId, std::span<const MeshInstance>) override {}
  void beginCameraPass(const CameraPass&) override {}
  void drawMeshes(MeshId, TextureId, bool, std::span<const MeshInstance>) override {}
  void drawSky() override {}
  void drawSprites(TextureId, Blend, std::span<const SpriteInstance>) override {}
  void beginOverlay(glm::ivec2) override {}
  void drawOverlay(TextureId, Blend, const glm::ivec4*, std::span<const OverlayVertex>) override {}
  void endFrame() override {}
  Image readPixels() override { return {}; }

 private:
  MeshId lastMesh_ = 0;
  TextureId lastTexture_ = 0;
};

}  // namespace

std::unique_ptr<GpuBackend> makeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace busline::render
