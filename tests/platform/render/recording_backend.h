/*
 * Frame, pass and draw calls are appended to a vector the test owns, in the order they arrive, so
 * a test can run a frame and then read the log back. call() builds each entry, and a camera or
 * instances are filled in after it. Creating and destroying resources leaves no entry: it only
 * hands out ids and counts live textures.
 */
#pragma once
// A backend that writes down every call, so tests can check what the
// renderer asks the GPU for and in what order.

#include <string>
#include <vector>

#include "platform/render/gpu_backend.h"

namespace busline::render::testing {

// Fields a kind of call does not use keep their defaults, so texture 0 on a shadow entry says
// nothing about textures.
struct RecordedCall {
  std::string what;  // "shadow", "camera", "meshes", "sprites", "overlay", ...
  std::size_t count = 0;  // instances, sprites or vertices
  TextureId texture = 0;
  bool transparent = false;
  bool clipped = false;
  CameraPass camera;
  std::vector<MeshInstance> instances;  // of "meshes" and "shadow"
};

inline RecordedCall call(std::string what, std::size_t count = 0, TextureId texture = 0, bool transparent = false,
                         bool clipped = false) {
  RecordedCall c;
  c.what = std::move(what);
  c.count = count;
  c.texture = texture;
  c.transparent = transparent;
  c.clipped = clipped;
  return c;
}

class RecordingBackend final : public GpuBackend {
 public:
  explicit RecordingBackend(std::vector<RecordedCall>& calls) : calls_(calls) {}
  bool drawsPixels() const override { return false; }
  // Ids count up from 1 and are not reused after a destroy.
  MeshId createMesh(const MeshData&) override { return ++meshes_; }
  void destroyMesh(MeshId) override {}
  TextureId createTexture(const Image&, TextureUse) override {
    ++liveTextures;
    return ++textures_;
  }
  void destroyTexture(TextureId) override { --liveTextures; }
  void beginFrame(glm::ivec2, glm::vec4) override { calls_.push_back(call("frame")); }
  void beginShadowPass(const glm::mat4&) override { calls_.push_back(call("shadow pass")); }
  void drawShadowCasters(MeshId, std::span<const MeshInstance> i) override {
    calls_.push_back(call("shadow", i.size()));
    // The span only views the caller's memory, so the instances are copied to stay readable after
    // this call returns.
    calls_.back().instances.assign(i.begin(), i.end());
  }
  void beginCameraPass(const CameraPass& pass) override {
    RecordedCall c = call("camera");
    c.camera = pass;
    calls_.push_back(c);
  }
  void drawMeshes(MeshId, TextureId t, bool transparent, std::span<const MeshInstance> i) override {
    calls_.push_back(call("meshes", i.size(), t, transparent));
    calls_.back().instances.assign(i.begin(), i.end());
  }
  void drawSky() override { calls_.push_back(call("sky")); }
  void drawSprites(TextureId t, Blend, std::span<const SpriteInstance> s) override { calls_.push_back(call("sprites", s.size(), t)); }
  void beginOverlay(glm::ivec2) override { calls_.push_back(call("overlay pass")); }
  void drawOverlay(TextureId t, Blend, const glm::ivec4* clip, std::span<const OverlayVertex> v) override {
    // Keeps whether a clip rectangle was given, not its bounds.
    calls_.push_back(call("overlay", v.size(), t, false, clip != nullptr));
  }
  void endFrame() override { calls_.push_back(call("end")); }
  Image readPixels() override { return {}; }

  int liveTextures = 0;

 private:
  // Held by reference: the vector must outlive the backend.
  std::vector<RecordedCall>& calls_;
  MeshId meshes_ = 0;
  TextureId textures_ = 0;
};

}  // namespace busline::render::testing
