// OpenGL 3.3 core backend. One VAO per mesh with its instance attributes
// bound to a shared stream buffer, which each draw refills: instancing turns a
// street of boxes into a handful of calls.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl_shaders.h"
#include "platform/render/gpu_backend.h"

namespace busline::render {
namespace {

// Unit 0 takes the surface, sprite, overlay and scene textures in turn. The shadow map has a unit
// of its own, so bindTexture can change unit 0 between draws without disturbing it.
constexpr GLuint kShadowUnit = 1;

// A vao of 0 marks an empty slot: slot 0 and destroyed meshes look like this, and the draw calls
// test for it.
struct GlMesh {
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};

// With a buffer bound to GL_ARRAY_BUFFER, glVertexAttribPointer reads its pointer argument as a
// byte offset into that buffer, hence the cast.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Records into the bound VAO and captures the buffer bound to GL_ARRAY_BUFFER at this moment, so
// callers bind both first. A divisor of 1 advances the attribute once per instance instead of once
// per vertex.
void floatAttribute(GLuint location, int components, std::size_t stride, std::size_t offset, bool perInstance) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), byteOffset(offset));
  glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

// In this helper and the three below, `program` serves the name lookup alone; glUniform writes to
// the program in use, so glUseProgram(program) must come first. A name the shader lacks gives
// location -1, which GL ignores.
void uniformMat4(GLuint program, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(m));
}
void uniformVec3(GLuint program, const char* name, const glm::vec3& v) {
  glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(v));
}
void uniformVec4(GLuint program, const char* name, const glm::vec4& v) {
  glUniform4fv(glGetUniformLocation(program, name), 1, glm::value_ptr(v));
}
void uniformInt(GLuint program, const char* name, int v) { glUniform1i(glGetUniformLocation(program, name), v); }

// Holds the GL objects and the state of the frame being drawn. A frame runs beginFrame, then an
// optional beginShadowPass with its casters, then for each camera beginCameraPass and its meshes,
// sky and sprites, then smoothScene, beginOverlay with its quads, and endFrame. Draw calls depend
// on what the begin calls left behind (framebuffer, viewport, depth test, uniforms) and set their
// own blending, culling and depth writes, so a new draw method must set those as well.
class GlBackend final : public GpuBackend {
 public:
  bool build(std::string* error);
  ~GlBackend() override;

  bool drawsPixels() const override { return true; }
  MeshId createMesh(const MeshData& mesh) override;
  void destroyMesh(MeshId mesh) override;
  TextureId createTexture(const Image& image, TextureUse use) override;
  void destroyTexture(TextureId texture) override;
  void beginFrame(glm::ivec2 framebufferSize, glm::vec4 background) override;
  void setShadowMapSize(int texels) override;
  void setSurfaceFiltering(int anisotropy, bool blendMipmaps) override;
  // Folds a request into the two filtered counts the mesh shader is built for: 2 becomes 4, and 0
  // becomes 1. Drawing without shadows is chosen per pass in beginCameraPass, not here.
  void setShadowSamples(int samples) override { shadowSamples_ = samples > 1 ? 4 : 1; }
  void beginShadowPass(const glm::mat4& lightViewProjection) override;
  void drawShadowCasters(MeshId mesh, std::span<const MeshInstance> instances) override;
  void beginCameraPass(const CameraPass& pass) override;
  void drawMeshes(MeshId mesh, TextureId texture, bool transparent, std::span<const MeshInstance> instances) override;
  void drawSky() override;
  void drawSprites(TextureId texture, Blend blend, std::span<const SpriteInstance> sprites) override;
  void setSmoothing(bool on) override { smoothing_ = on; }
  // 0 becomes 0.1 and 2 becomes 1, so the scene is not drawn larger than the frame. beginFrame
  // turns the scale into a target size.
  void setRenderScale(float scale) override { renderScale_ = std::clamp(scale, 0.1f, 1.0f); }
  void smoothScene() override;
  void beginOverlay(glm::ivec2 framebufferSize) override;
  void drawOverlay(TextureId texture, Blend blend, const glm::ivec4* clip, std::span<const OverlayVertex> vertices) override;
  void endFrame() override;
  void finish() override { glFinish(); }
  Image readPixels() override;

 private:
  void buildShadowMap();
  void buildSpriteQuad();
  void buildOverlayBuffer();
  void uploadInstances(std::span<const MeshInstance> instances);
  void bindTexture(TextureId texture);
  void setBlend(Blend blend);
  void filterBoundSurface() const;
  void setMeshUniforms(GLuint program, const CameraPass& pass);
  void setLampUniforms(GLuint program, std::span<const Lamp> lamps);
  void sizeSceneTarget(glm::ivec2 size);
  void dropSceneTarget();
  // When this holds, the camera passes do not reach the window by themselves; smoothScene has to
  // copy their picture there.
  bool drawsOffscreen() const { return smoothing_ || renderScale_ < 1.0f; }
  // Framebuffer 0 is the window's own.
  GLuint sceneTarget() const { return drawsOffscreen() ? sceneFramebuffer_ : 0; }
  glm::ivec4 scenePixels(glm::ivec4 framePixels) const;

  // The 3D picture drawn off the screen while FXAA smooths it onto the frame
  // or while it is drawn smaller than the frame and stretched onto it.
  bool smoothing_ = false;
  float renderScale_ = 1.0f;
  GLuint smoothProgram_ = 0, stretchProgram_ = 0;
  GLuint sceneFramebuffer_ = 0, sceneColour_ = 0, sceneDepth_ = 0;
  glm::ivec2 sceneSize_{0};

  // Builds of the mesh shader for each mix of lamps, shadows and rain (see
  // MeshVariant), by meshProgramIndex; drawMeshes uses the one the pass chose.
  static constexpr std::size_t kMeshPrograms = 12;
  // The index is lamps + 2 * shadow choice + 6 * wet, which gives 2 * 3 * 2 = 12 builds. Index 9
  // decodes as 9 % 2 = 1 (lamps), 9 / 2 % 3 = 1 (one shadow sample) and 9 / 6 = 1 (wet).
  static gl::MeshVariant meshVariant(std::size_t index) {
    static constexpr int kShadowSamples[] = {0, 1, 4};
    return {index % 2 ? kMaxLamps : 0, kShadowSamples[index / 2 % 3], index / 6 != 0};
  }
  // Must stay the exact inverse of meshVariant, or a pass would draw with the wrong build: lamps,
  // one sample and wet give 1 + 2 + 6 = 9 again. A sample count other than 0 or 1 maps to the
  // four-sample build.
  static std::size_t meshProgramIndex(const gl::MeshVariant& variant) {
    const std::size_t shadow = variant.shadowSamples == 0 ? 0 : variant.shadowSamples == 1 ? 1 : 2;
    return (variant.lamps > 0 ? 1u : 0u) + 2 * shadow + (variant.wet ? 6u : 0u);
  }
  std::array<GLuint, kMeshPrograms> meshPrograms_{};
  // Chosen by beginCameraPass and kept until the next one; 0 before the first pass.
  GLuint passMeshProgram_ = 0;
  GLuint shadowProgram_ = 0, spriteProgram_ = 0, overlayProgram_ = 0, skyProgram_ = 0;
  // The overlay's build for untextured quads (panels, the dimming behind a
  // dialog): it samples no texture, which on a CPU renderer costs per pixel.
  GLuint flatOverlayProgram_ = 0;
  GLuint skyVao_ = 0;  // no attributes: the sky's corners come from gl_VertexID
  GLuint instanceBuffer_ = 0;
  GLuint shadowFramebuffer_ = 0, shadowMap_ = 0;
  int shadowMapSize_ = kShadowMapSize;
  GLuint spriteVao_ = 0, spriteCorners_ = 0, spriteInstances_ = 0;
  GLuint overlayVao_ = 0, overlayBuffer_ = 0;
  // The GL name, not the TextureId. textures_ holds the same name and is what frees it.
  GLuint whiteTexture_ = 0;
  std::vector<GlMesh> meshes_{GlMesh{}};  // index = MeshId, 0 unused
  std::unordered_map<TextureId, GLuint> textures_;
  TextureId lastTexture_ = 0;
  glm::ivec2 framebuffer_{0};
  // Cleared by beginFrame and set by beginShadowPass, so a camera pass does not sample a map left
  // from an earlier frame.
  bool shadowDrawn_ = false;
  float maxAnisotropy_ = 1.0f;  // what the GPU offers, at most 8
  float anisotropy_ = 1.0f;     // what surfaces use
  bool blendMipmaps_ = true;
  int shadowSamples_ = 4;
  std::vector<GLuint> surfaces_;  // textures made for meshes, filtered as set
};

// Needs a current GL context. On failure it returns false with some objects made and others still
// 0; the destructor copes with both.
bool GlBackend::build(std::string* error) {
  for (std::size_t i = 0; i < kMeshPrograms; ++i) {
    const std::string fragment = gl::withDefines(gl::kMeshFragment, gl::meshFragmentDefines(meshVariant(i)));
    meshPrograms_[i] = gl::buildProgram("mesh", gl::kMeshVertex, fragment.c_str(), error);
    if (!meshPrograms_[i]) return false;
  }
  shadowProgram_ = gl::buildProgram("shadow", gl::kShadowVertex, gl::kShadowFragment, error);
  spriteProgram_ = gl::buildProgram("sprite", gl::kSpriteVertex, gl::kSpriteFragment, error);
  overlayProgram_ = gl::buildProgram("overlay", gl::kOverlayVertex, gl::kOverlayFragment, error);
  const std::string flatOverlay = gl::withDefines(gl::kOverlayFragment, "#define UNTEXTURED\n");
  flatOverlayProgram_ = gl::buildProgram("untextured overlay", gl::kOverlayVertex, flatOverlay.c_str(), error);
  skyProgram_ = gl::buildProgram("sky", gl::kSkyVertex, gl::kSkyFragment, error);
  smoothProgram_ = gl::buildProgram("fxaa", gl::kSmoothVertex, gl::kSmoothFragment, error);
  const std::string stretch = gl::withDefines(gl::kSmoothFragment, "#define STRETCH_ONLY\n");
  stretchProgram_ = gl::buildProgram("scene stretch", gl::kSmoothVertex, stretch.c_str(), error);
  if (!shadowProgram_ || !spriteProgram_ || !overlayProgram_ || !flatOverlayProgram_ || !skyProgram_ || !smoothProgram_ ||
      !stretchProgram_)
    return false;
  // A core profile refuses to draw without a bound VAO, even when the shader reads no attributes.
  glGenVertexArrays(1, &skyVao_);
  // Has to exist before the first createMesh, which records this buffer's name in the mesh's VAO.
  glGenBuffers(1, &instanceBuffer_);
  buildShadowMap();
  buildSpriteQuad();
  buildOverlayBuffer();
  const Image white(1, 1, {255, 255, 255, 255});
  // createTexture returns an id, so the GL name is looked up for bindTexture to fall back on. This
  // texture takes id 1, which leaves 0 free to mean no texture.
  whiteTexture_ = textures_[createTexture(white, TextureUse::Sprite)];
  // Without either extension the query is invalid; maxAnisotropy_ then stays 1 and
  // filterBoundSurface leaves the parameter alone.
  if (epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic") || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
  maxAnisotropy_ = std::min(maxAnisotropy_, 8.0f);
  anisotropy_ = maxAnisotropy_;
  // Sampler units are stored in the program, so setting them once here lasts. The untextured
  // overlay is left out because it has no sampler to set.
  for (GLuint program : {spriteProgram_, overlayProgram_, smoothProgram_, stretchProgram_}) {
    glUseProgram(program);
    uniformInt(program, program == smoothProgram_ || program == stretchProgram_ ? "uScene" : "uTexture", 0);
  }
  for (GLuint program : meshPrograms_) {
    glUseProgram(program);
    uniformInt(program, "uTexture", 0);
    uniformInt(program, "uShadowMap", static_cast<int>(kShadowUnit));
  }
  return true;
}

// The context must still be current. GL ignores the name 0 when deleting, so slot 0, destroyed
// meshes and whatever a failed build never reached need no checks.
GlBackend::~GlBackend() {
  for (GlMesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  for (auto& [id, name] : textures_) glDeleteTextures(1, &name);
  const GLuint buffers[] = {instanceBuffer_, spriteCorners_, spriteInstances_, overlayBuffer_};
  glDeleteBuffers(4, buffers);
  const GLuint arrays[] = {spriteVao_, overlayVao_, skyVao_};
  glDeleteVertexArrays(3, arrays);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  dropSceneTarget();
  glDeleteTextures(1, &shadowMap_);
  for (GLuint program :
       {shadowProgram_, spriteProgram_, overlayProgram_, flatOverlayProgram_, skyProgram_, smoothProgram_, stretchProgram_})
    glDeleteProgram(program);
  for (GLuint program : meshPrograms_) glDeleteProgram(program);
}

void GlBackend::setShadowMapSize(int texels) {
  // A size of zero or less keeps the present map.
  if (texels == shadowMapSize_ || texels <= 0) return;
  shadowMapSize_ = texels;
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // New storage under the same texture name: the framebuffer attachment and sampling parameters
  // stay valid, but the old depths are gone. Change the size before the frame's shadow pass, not
  // between it and the camera passes.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize_, shadowMapSize_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlBackend::setSurfaceFiltering(int anisotropy, bool blendMipmaps) {
  // Clamping comes before the comparison, so asking for 16 where 8 is the limit counts as no
  // change once 8 is in use.
  const float wanted = std::clamp(static_cast<float>(anisotropy), 1.0f, maxAnisotropy_);
  if (wanted == anisotropy_ && blendMipmaps == blendMipmaps_) return;
  anisotropy_ = wanted;
  blendMipmaps_ = blendMipmaps;
  glActiveTexture(GL_TEXTURE0);
  // Filtering belongs to each texture, so existing surfaces are updated one by one; later ones
  // pick up the setting in createTexture.
  for (GLuint name : surfaces_) {
    glBindTexture(GL_TEXTURE_2D, name);
    filterBoundSurface();
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The bound texture's minifying filter as set for surfaces.
void GlBackend::filterBoundSurface() const {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, blendMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  // A maximum of 1 can mean the extension is absent, and then GL does not know this parameter.
  if (maxAnisotropy_ > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

void GlBackend::buildShadowMap() {
  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize_, shadowMapSize_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup now returns the result of comparing a reference depth with the stored one, not the
  // depth itself. Together with GL_LINEAR this lets the GPU blend neighbouring results into a
  // softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  // There is no colour attachment, and in GL 3.3 the framebuffer would be incomplete if a draw or
  // read buffer still pointed at one.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackend::buildSpriteQuad() {
  // Ordered for the four-vertex triangle strip in drawSprites: lower left, lower right, upper
  // left, upper right.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &spriteVao_);
  glBindVertexArray(spriteVao_);
  glGenBuffers(1, &spriteCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  floatAttribute(0, 2, 2 * sizeof(float), 0, false);
  glGenBuffers(1, &spriteInstances_);
  // Attribute 0 keeps the corner buffer it captured above; attributes 1 to 3 capture this one,
  // which drawSprites refills.
  glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
  constexpr std::size_t stride = sizeof(SpriteInstance);
  floatAttribute(1, 4, stride, offsetof(SpriteInstance, positionSize), true);
  floatAttribute(2, 4, stride, offsetof(SpriteInstance, colour), true);
  floatAttribute(3, 4, stride, offsetof(SpriteInstance, stretch), true);
  glBindVertexArray(0);
}

void GlBackend::buildOverlayBuffer() {
  glGenVertexArrays(1, &overlayVao_);
  glBindVertexArray(overlayVao_);
  glGenBuffers(1, &overlayBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  // Offsets follow the struct, so its members may be reordered, but the locations 0 to 4 have to
  // match the overlay's vertex shader. Nothing is instanced: each vertex carries its full data.
  constexpr std::size_t stride = sizeof(OverlayVertex);
  floatAttribute(0, 2, stride, offsetof(OverlayVertex, position), false);
  floatAttribute(1, 2, stride, offsetof(OverlayVertex, uv), false);
  floatAttribute(2, 2, stride, offsetof(OverlayVertex, local), false);
  floatAttribute(3, 4, stride, offsetof(OverlayVertex, colour), false);
  floatAttribute(4, 4, stride, offsetof(OverlayVertex, fill), false);
  glBindVertexArray(0);
}

MeshId GlBackend::createMesh(const MeshData& mesh) {
  GlMesh m;
  m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
  floatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), false);
  floatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), false);
  floatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv), false);
  glGenBuffers(1, &m.indices);
  // Unlike GL_ARRAY_BUFFER, the index buffer binding is part of the VAO, so it must be made while
  // m.vao is bound and left in place until the VAO is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(), GL_STATIC_DRAW);
  // The attributes recorded from here on read the shared instance buffer instead of this mesh's
  // vertices.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr std::size_t stride = sizeof(MeshInstance);
  // A mat4 attribute fills four locations, one per column: 3, 4, 5 and 6, at 0, 16, 32 and 48
  // bytes from the start of `model`.
  for (GLuint column = 0; column < 4; ++column)
    floatAttribute(3 + column, 4, stride, offsetof(MeshInstance, model) + column * sizeof(glm::vec4), true);
  floatAttribute(7, 4, stride, offsetof(MeshInstance, colour), true);
  floatAttribute(8, 4, stride, offsetof(MeshInstance, params), true);
  glBindVertexArray(0);
  // The id is the slot's index, so slots must not be erased or moved; destroyMesh empties its slot
  // instead.
  meshes_.push_back(m);
  return static_cast<MeshId>(meshes_.size() - 1);
}

void GlBackend::destroyMesh(MeshId mesh) {
  if (mesh == 0 || mesh >= meshes_.size()) return;
  GlMesh& m = meshes_[mesh];
  // A second call for the same id finds zero names here, which GL ignores.
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vertices);
  glDeleteBuffers(1, &m.indices);
  m = GlMesh{};  // ids are not reused; drawing a destroyed mesh draws nothing
}

TextureId GlBackend::createTexture(const Image& image, TextureUse use) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const bool surface = use == TextureUse::Surface;
  // Surfaces tile across a mesh. Other textures clamp, so filtering at one edge does not pull in
  // colour from the opposite edge.
  const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (surface) {
    // The surface filters read mipmaps; without the full chain the texture would be incomplete and
    // could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    filterBoundSurface();
    surfaces_.push_back(name);
  } else {
    // GL's default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  // Counted up before use, so ids start at 1 and are not handed out again after destroyTexture.
  const TextureId id = ++lastTexture_;
  textures_[id] = name;
  return id;
}

void GlBackend::destroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second);
  // GL may reuse a deleted name for another texture, which setSurfaceFiltering would then alter.
  // This has to precede the map's erase, because it still reads through `it`.
  std::erase(surfaces_, it->second);
  textures_.erase(it);
}

void GlBackend::bindTexture(TextureId texture) {
  // An id that is 0, unknown or destroyed falls back to the white texture, so a draw still has
  // something to sample.
  auto it = textures_.find(texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, it == textures_.end() ? whiteTexture_ : it->second);
}

void GlBackend::setBlend(Blend blend) {
  glEnable(GL_BLEND);
  // Additive adds the source scaled by its alpha and leaves what is behind undimmed. Alpha mode
  // gives the alpha channel its own factors, so an opaque target stays opaque: 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  if (blend == Blend::Additive)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Made on the first frame drawn off the screen and again when its size
// changes (a resized window, another render scale).
void GlBackend::sizeSceneTarget(glm::ivec2 size) {
  if (sceneFramebuffer_ && sceneSize_ == size) return;
  // The names are made once. A later size change gives them new storage and attaches them again.
  if (!sceneFramebuffer_) {
    glGenFramebuffers(1, &sceneFramebuffer_);
    glGenTextures(1, &sceneColour_);
    glGenRenderbuffers(1, &sceneDepth_);
  }
  sceneSize_ = size;
  glBindTexture(GL_TEXTURE_2D, sceneColour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  // Leaves this framebuffer bound; beginFrame binds its own target straight afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Frames drawn straight to the window again need no picture of their own.
void GlBackend::dropSceneTarget() {
  if (!sceneFramebuffer_) return;
  glDeleteFramebuffers(1, &sceneFramebuffer_);
  glDeleteTextures(1, &sceneColour_);
  glDeleteRenderbuffers(1, &sceneDepth_);
  // The zero tells sizeSceneTarget to make new objects next time, and smoothScene that there is
  // nothing to copy.
  sceneFramebuffer_ = sceneColour_ = sceneDepth_ = 0;
  sceneSize_ = glm::ivec2(0);
}

// A viewport in frame pixels as it lies in the scene's picture: edges are
// scaled, not sizes, so cameras side by side still meet without a gap.
glm::ivec4 GlBackend::scenePixels(glm::ivec4 framePixels) const {
  if (!drawsOffscreen()) return framePixels;
  // Uses the sizes beginFrame stored, so it has to run first. The lower bound of 1 avoids dividing
  // by zero for a window without area.
  const glm::vec2 scale = glm::vec2(sceneSize_) / glm::vec2(glm::max(framebuffer_, glm::ivec2(1)));
  // A 1000-pixel frame at scale 0.75 has a 750-pixel picture. Two cameras meeting at x = 333 both
  // compute 249.75 and round to 250, so they become 250 and 500 pixels wide and share that edge.
  const glm::ivec2 lo(glm::round(glm::vec2(framePixels.x, framePixels.y) * scale));
  const glm::ivec2 hi(glm::round(glm::vec2(framePixels.x + framePixels.z, framePixels.y + framePixels.w) * scale));
  // A very thin viewport may round to nothing, so it keeps at least one pixel.
  return {lo, glm::max(hi - lo, glm::ivec2(1))};
}

void GlBackend::beginFrame(glm::ivec2 framebufferSize, glm::vec4 background) {
  framebuffer_ = framebufferSize;
  shadowDrawn_ = false;
  // The target is fixed here for the whole frame: 1280 x 720 at scale 0.5 is drawn at 640 x 360,
  // and a tiny window still gets one pixel.
  if (drawsOffscreen())
    sizeSceneTarget(glm::max(glm::ivec2(glm::round(glm::vec2(framebufferSize) * renderScale_)), glm::ivec2(1)));
  else
    dropSceneTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget());
  const glm::ivec2 drawn = drawsOffscreen() ? sceneSize_ : framebufferSize;
  glViewport(0, 0, drawn.x, drawn.y);
  // glClear obeys the scissor box and the depth mask. A clip left by an earlier draw would limit
  // the clear, and a closed mask would keep old depths.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Meshes are wound so that cross(b - a, c - a) points outwards; in the
  // game's left-handed axes that is clockwise on screen.
  glFrontFace(GL_CW);
  // Sets just which side is dropped; each pass or draw turns culling itself on or off.
  glCullFace(GL_BACK);
}

void GlBackend::beginShadowPass(const glm::mat4& lightViewProjection) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowMapSize_, shadowMapSize_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Transparent meshes, the sky, sprites and the overlay switch depth writes off, and the clear
  // below does nothing while they are off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces cast: thin boxes and planes must still shadow.
  glDisable(GL_CULL_FACE);
  // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
  // themselves. beginCameraPass switches it off again.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(shadowProgram_);
  uniformMat4(shadowProgram_, "uLightViewProjection", lightViewProjection);
  shadowDrawn_ = true;
}

void GlBackend::uploadInstances(std::span<const MeshInstance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Refilling with glBufferData gives the buffer fresh storage, so the driver need not wait for
  // earlier draws still reading the old contents. The buffer's name stays the same, which keeps
  // the attribute pointers in each mesh's VAO valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void GlBackend::drawShadowCasters(MeshId mesh, std::span<const MeshInstance> instances) {
  // The vao test catches destroyed meshes, whose ids are still in range.
  if (mesh == 0 || mesh >= meshes_.size() || !meshes_[mesh].vao || instances.empty()) return;
  uploadInstances(instances);
  // Uses the program beginShadowPass selected, so no other program may be selected between that
  // call and this one.
  glBindVertexArray(meshes_[mesh].vao);
  glDrawElementsInstanced(GL_TRIANGLES, meshes_[mesh].indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

void GlBackend::beginCameraPass(const CameraPass& pass) {
  // Undoes the shadow pass's offset, which would otherwise shift the depths of the visible
  // picture.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget());
  const glm::ivec4 v = scenePixels(pass.viewport);
  glViewport(v.x, v.y, v.z, v.w);
  // The viewport does not limit glClear, but the scissor box does. Without it, a camera covering
  // half the frame would wipe the other camera's half.
  glScissor(v.x, v.y, v.z, v.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const glm::vec4 clear = pass.clear == ClearMode::Sky ? pass.environment.horizonColour : pass.clearColour;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // A mode other than these three clears nothing, so the pass draws over the picture and depths
  // already there.
  if (pass.clear == ClearMode::Sky || pass.clear == ClearMode::Colour) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (pass.clear == ClearMode::DepthOnly) glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  // Shadows need both the camera's wish and a map drawn this frame; otherwise 0 selects a build
  // that samples no map.
  const int shadowSamples = pass.shadowed && shadowDrawn_ ? shadowSamples_ : 0;
  // With lamps, four shadow samples and no rain the index is 1 + 2 * 2 + 0 = 5. The lamp count
  // here is either 0 or kMaxLamps; the real number goes in as a uniform.
  const gl::MeshVariant variant{pass.lamps.empty() ? 0 : kMaxLamps, shadowSamples, pass.environment.wetness > 0.0f};
  passMeshProgram_ = meshPrograms_[meshProgramIndex(variant)];
  setMeshUniforms(passMeshProgram_, pass);
  // Has to follow setMeshUniforms, which puts the program in use.
  if (!pass.lamps.empty()) setLampUniforms(passMeshProgram_, pass.lamps);
  const glm::vec3 fog{pass.environment.fogStart, pass.environment.fogEnd, pass.environment.fog ? 1.0f : 0.0f};
  // Bound once for the whole pass. Unit 1 stays active until bindTexture selects unit 0 again.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);

  // drawSky and drawSprites receive no camera, so their programs get this pass's values now,
  // whether or not they end up drawing.
  glUseProgram(skyProgram_);
  // The inverse leads from clip space back to the world, since the sky has no geometry with world
  // positions.
  uniformMat4(skyProgram_, "uInverseViewProjection", glm::inverse(pass.projection * pass.view));
  uniformVec3(skyProgram_, "uEye", pass.eye);
  uniformVec3(skyProgram_, "uSky", glm::vec3(pass.environment.skyColour));
  uniformVec3(skyProgram_, "uHorizon", glm::vec3(pass.environment.horizonColour));

  glUseProgram(spriteProgram_);
  uniformMat4(spriteProgram_, "uView", pass.view);
  uniformMat4(spriteProgram_, "uProjection", pass.projection);
  uniformVec3(spriteProgram_, "uFog", fog);
}

void GlBackend::setMeshUniforms(GLuint program, const CameraPass& pass) {
  glUseProgram(program);
  uniformMat4(program, "uViewProjection", pass.projection * pass.view);
  // Depth -1..1 and xy -1..1 to the shadow map's 0..1.
  const glm::mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f};
  // toTexture stands on the left so that it acts after the light's projection: -1 becomes 0 and 1
  // becomes 1.
  uniformMat4(program, "uShadowMatrix", toTexture * pass.shadowViewProjection);
  // A light that is off becomes a black one, which saves a separate shader build.
  const float sun = pass.lightOn ? pass.light.intensity : 0.0f;
  // The direction must have a length, as it is normalised here. The sign flips because the uniform
  // points towards the light.
  uniformVec3(program, "uToLight", -glm::normalize(pass.light.direction));
  uniformVec3(program, "uLightColour", glm::vec3(pass.light.colour) * sun);
  uniformVec3(program, "uAmbient", glm::vec3(pass.environment.ambientColour));
  uniformVec3(program, "uEye", pass.eye);
  uniformVec3(program, "uFogColour", glm::vec3(pass.environment.fogColour));
  const glm::vec3 fog{pass.environment.fogStart, pass.environment.fogEnd, pass.environment.fog ? 1.0f : 0.0f};
  uniformVec3(program, "uFog", fog);
  // Wet ground mirrors the sky near the horizon: its colour there is what a puddle shows.
  uniformVec4(program, "uWet", glm::vec4(glm::vec3(pass.environment.horizonColour), pass.environment.wetness));
}

void GlBackend::setLampUniforms(GLuint program, std::span<const Lamp> lamps) {
  // Lamps beyond kMaxLamps are dropped in the order given, so the caller should put the ones that
  // matter first.
  const std::size_t count = std::min(lamps.size(), static_cast<std::size_t>(kMaxLamps));
  glm::vec4 place[kMaxLamps], aim[kMaxLamps];
  glm::vec3 colour[kMaxLamps];
  for (std::size_t i = 0; i < count; ++i) {
    const Lamp& lamp = lamps[i];
    // Position and range share one vector; the lower bound keeps a range of 0 from reaching the
    // shader.
    place[i] = glm::vec4(lamp.position, std::max(lamp.range, 0.01f));
    const bool spot = lamp.kind == LampKind::Spot;
    // A direction with no length cannot be normalised, so the lamp points along +z instead.
    const glm::vec3 along = glm::length(lamp.direction) > 1e-6f ? glm::normalize(lamp.direction) : glm::vec3(0, 0, 1);
    // `cone` is the full angle: 60 degrees gives cos(30) = 0.866 as the limit. A lamp that is not
    // a spot gets -2, below any cosine, so no direction can fall outside its cone.
    aim[i] = glm::vec4(along, spot ? std::cos(glm::radians(std::clamp(lamp.cone, 1.0f, 179.0f) * 0.5f)) : -2.0f);
    colour[i] = glm::vec3(lamp.colour) * lamp.intensity;
  }
  const auto n = static_cast<GLsizei>(count);
  uniformInt(program, "uLampCount", n);
  // Sends the first n entries; the rest of the shader's arrays keep older values, which is why
  // uLampCount has to go with them.
  glUniform4fv(glGetUniformLocation(program, "uLampPlace"), n, glm::value_ptr(place[0]));
  glUniform4fv(glGetUniformLocation(program, "uLampAim"), n, glm::value_ptr(aim[0]));
  glUniform3fv(glGetUniformLocation(program, "uLampColour"), n, glm::value_ptr(colour[0]));
}

void GlBackend::drawMeshes(MeshId mesh, TextureId texture, bool transparent, std::span<const MeshInstance> instances) {
  if (mesh == 0 || mesh >= meshes_.size() || !meshes_[mesh].vao || instances.empty()) return;
  // Before any camera pass this falls back to the plain build, without lamps, shadows or rain.
  glUseProgram(passMeshProgram_ ? passMeshProgram_ : meshPrograms_[0]);
  bindTexture(texture);
  // Transparent meshes are still tested against depth but do not write it, so one does not hide
  // another drawn later behind it. With culling off, their far sides show through.
  if (transparent) {
    setBlend(Blend::Alpha);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
  } else {
    // The previous draw may have been transparent, sky or sprites, so the opaque state is set in
    // full each time.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
  uploadInstances(instances);
  glBindVertexArray(meshes_[mesh].vao);
  glDrawElementsInstanced(GL_TRIANGLES, meshes_[mesh].indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

void GlBackend::drawSky() {
  glUseProgram(skyProgram_);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The sky leaves the depth buffer as it was, while the depth test stays as the camera pass set
  // it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBackend::drawSprites(TextureId texture, Blend blend, std::span<const SpriteInstance> sprites) {
  // Sprites are drawn in the order given; nothing here sorts them, so overlapping alpha-blended
  // ones need to arrive from back to front.
  if (sprites.empty()) return;
  glUseProgram(spriteProgram_);
  bindTexture(texture);
  setBlend(blend);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size_bytes()), sprites.data(), GL_STREAM_DRAW);
  glBindVertexArray(spriteVao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
}

void GlBackend::smoothScene() {
  // Does nothing when the scene went straight to the window. Otherwise it belongs after the last
  // camera pass and before beginOverlay, so that it does not cover the overlay.
  if (!drawsOffscreen() || !sceneFramebuffer_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebuffer_.x, framebuffer_.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // One draw both smooths and stretches: with smoothing on and a reduced scale, the FXAA program
  // reads the smaller picture directly.
  const GLuint program = smoothing_ ? smoothProgram_ : stretchProgram_;
  glUseProgram(program);
  // One scene pixel in texture coordinates, while toScene takes frame pixels to 0..1. With a
  // 640-wide scene in a 1280-wide frame these are 1/640 and 1/1280.
  const glm::vec2 texel = 1.0f / glm::vec2(sceneSize_);
  const glm::vec2 toScene = 1.0f / glm::vec2(framebuffer_);
  glUniform2fv(glGetUniformLocation(program, "uTexel"), 1, glm::value_ptr(texel));
  glUniform2fv(glGetUniformLocation(program, "uToScene"), 1, glm::value_ptr(toScene));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColour_);
  // The sky's VAO serves here as well, because this triangle has no attributes either.
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBackend::beginOverlay(glm::ivec2 framebufferSize) {
  // The overlay goes to the window itself, so it stays at full resolution whatever the render
  // scale.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebufferSize.x, framebufferSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  const glm::vec2 screen(framebufferSize);
  // drawOverlay may switch between the two programs from one call to the next, so both need the
  // screen size now.
  for (GLuint program : {flatOverlayProgram_, overlayProgram_}) {
    glUseProgram(program);
    glUniform2fv(glGetUniformLocation(program, "uScreen"), 1, glm::value_ptr(screen));
  }
}

void GlBackend::drawOverlay(TextureId texture, Blend blend, const glm::ivec4* clip, std::span<const OverlayVertex> vertices) {
  if (vertices.empty()) return;
  // Without a picture of its own a quad would sample the white texture.
  const bool untextured = !textures_.contains(texture);
  glUseProgram(untextured ? flatOverlayProgram_ : overlayProgram_);
  if (!untextured) bindTexture(texture);
  setBlend(blend);
  if (clip) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative scissor size and would keep the previous box. Zero is accepted and
    // hides the quads altogether.
    glScissor(clip->x, clip->y, std::max(0, clip->z), std::max(0, clip->w));
  } else {
    // Otherwise the clip of an earlier call would cut these quads too.
    glDisable(GL_SCISSOR_TEST);
  }
  glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBindVertexArray(overlayVao_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlBackend::endFrame() {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // With no VAO bound, a later index buffer binding cannot change a mesh by accident.
  glBindVertexArray(0);
}

Image GlBackend::readPixels() {
  // Without a frame size yet, or with an empty window, the result is an empty image.
  if (framebuffer_.x <= 0 || framebuffer_.y <= 0) return {};
  Image image(framebuffer_.x, framebuffer_.y);
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  // Reads the window's framebuffer, so a scene drawn off the screen appears after smoothScene has
  // run. Read before the buffers are swapped, since a swap leaves the back buffer undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // GL delivers the bottom row first while the result starts at the top, so rows are copied in
  // reverse: with a height of 3, row 0 comes from row 2.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(bottomUp.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row, image.rgba.data() + static_cast<std::size_t>(y) * row);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the screen is opaque
  return image;
}

}  // namespace

std::unique_ptr<GpuBackend> makeGlBackend(std::string* error) {
  auto backend = std::make_unique<GlBackend>();
  // When build fails the caller gets nullptr, with the reason left to `error`; the destructor runs
  // here and frees what was already made.
  if (!backend->build(error)) return nullptr;
  return backend;
}

}  // namespace busline::render
