// Renderer resources and what a frame is given to draw.
#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "platform/render/procedural_textures.h"
#include "platform/render/sign_picture.h"

namespace busline::render {
namespace {

// Matters only for built-in pictures: texture() picks the use of picture files by their "ui/"
// prefix instead.
bool isSurfacePicture(std::string_view name) {
  static constexpr std::string_view kSurfaces[] = {"road", "windows", "pavement", "kerb", "kerb-striped", "grass"};
  return std::find(std::begin(kSurfaces), std::end(kSurfaces), name) != std::end(kSurfaces);
}

// Resolved by text, so "../images/logo" finds assets/images even when the
// textures folder itself does not exist (the file system would refuse "..").
std::string picturePath(const std::string& folder, std::string_view name) {
  std::string path = (std::filesystem::path(folder) / std::string(name)).lexically_normal().string();
  // A name with a dot in its last part keeps it as the extension: "logo" becomes "logo.png", but
  // "logo.v2" is looked for as it stands.
  if (std::filesystem::path(path).extension().empty()) path += ".png";
  return path;
}

// The first three columns are the model's axes, so their lengths are its scales. Comparing squared
// lengths needs only one square root: scales of 1, 3 and 2 give 3.
float largestScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                             glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

namespace {
// Counts renderers ever made, so each gets its own serial starting at 1; atomic, so two threads
// creating renderers cannot draw the same number.
std::atomic<std::uint64_t> gRenderers{0};
}

// texts_ is built from *backend_, so backend_ must stay declared before it in the class: members
// initialise in declaration order, whatever the order here.
Renderer::Renderer(std::unique_ptr<GpuBackend> backend, std::string fontPath)
    : backend_(std::move(backend)), serial_(++gRenderers), texts_(*backend_, std::move(fontPath)) {}

void Renderer::setShadowMapSize(int texels) {
  if (texels <= 0) return;
  shadowMapSize_ = texels;
  views_.known = false;
  backend_->setShadowMapSize(texels);
}

Renderer::~Renderer() = default;

// Does not check the mesh; createMesh does that for data from outside. An empty mesh keeps a zero
// box.
MeshId Renderer::registerMesh(const MeshData& mesh) {
  const MeshId id = backend_->createMesh(mesh);
  MeshInfo info{mesh.triangleCount(), boundsOf(mesh), glm::vec3(0.0f), glm::vec3(0.0f)};
  if (!mesh.vertices.empty()) {
    // Starts from a real vertex rather than zero, or the box would always take in the origin:
    // vertices from x 5 to 7 must give 5 to 7, not 0 to 7.
    info.boxMin = info.boxMax = mesh.vertices.front().position;
    for (const Vertex& v : mesh.vertices) {
      info.boxMin = glm::min(info.boxMin, v.position);
      info.boxMax = glm::max(info.boxMax, v.position);
    }
  }
  meshInfo_[id] = info;
  return id;
}

// Meshes are shared by kind, and by proportion for capsules; the caller's size comes back beside
// the id instead of being built into the vertices.
BuiltinMesh Renderer::builtinMesh(MeshKind kind, glm::vec3 size) {
  int key = static_cast<int>(kind) * 1000;
  float capsuleRatio = 2.0f;
  if (kind == MeshKind::Capsule) {
    // Ratios in quarter steps: close enough to look round, few meshes.
    const float diameter = std::max({size.x, size.z, 1e-4f});
    // A capsule 0.5 wide and 1.8 tall has ratio 3.6, which rounds to 3.5 and adds 14 to the key.
    // The clamp keeps that addition within 4 to 160, so it never runs into the next kind's
    // thousand.
    capsuleRatio = std::clamp(std::round(size.y / diameter * 4.0f) / 4.0f, 1.0f, 40.0f);
    key += static_cast<int>(capsuleRatio * 4.0f);
  }
  auto it = builtinMeshes_.find(key);
  if (it == builtinMeshes_.end()) {
    const MeshId full = registerMesh(builtinMeshData(kind, capsuleRatio, 0));
    if (kind == MeshKind::Sphere || kind == MeshKind::Cylinder || kind == MeshKind::Capsule) {
      // Keyed by the full mesh's id, with detail 1 in slot 0. registerMesh leaves coarser_ alone,
      // so the reference holds through the loop.
      auto& coarser = coarser_[full];
      for (int detail = 1; detail < kMeshDetails; ++detail)
        coarser[static_cast<std::size_t>(detail - 1)] = registerMesh(builtinMeshData(kind, capsuleRatio, detail));
    }
    it = builtinMeshes_.emplace(key, full).first;
  }
  return {it->second, size};
}

// Detail 0 is the full build; each step after it has about half the facets
// around and fewer rings.
MeshData Renderer::builtinMeshData(MeshKind kind, float capsuleRatio, int detail) const {
  static constexpr std::array<int, kMeshDetails> kAround{24, 12, 6};
  static constexpr std::array<int, kMeshDetails> kSphereAround{16, 8, 6};
  static constexpr std::array<int, kMeshDetails> kSphereRings{12, 6, 4};
  static constexpr std::array<int, kMeshDetails> kCapRings{8, 4, 2};
  const auto d = static_cast<std::size_t>(detail);
  switch (kind) {
    case MeshKind::Box: return makeBox();
    case MeshKind::Plane: return makePlane();
    case MeshKind::Sphere: return makeSphere(kSphereAround[d], kSphereRings[d]);
    case MeshKind::Cylinder: return makeCylinder(kAround[d]);
    case MeshKind::Capsule: return makeCapsule(capsuleRatio, kAround[d], kCapRings[d]);
    case MeshKind::Wedge: return makeWedge();
  }
  return makeBox();
}

// Returns 0 for bad data, with the reason in `error` if given; on success `error` is left
// untouched.
MeshId Renderer::createMesh(const MeshData& mesh, std::string* error) {
  const std::string problem = meshDataProblem(mesh);
  if (!problem.empty()) {
    if (error) *error = problem;
    return 0;
  }
  return registerMesh(mesh);
}

void Renderer::destroyMesh(MeshId mesh) {
  // Erasing first means an unknown id, 0 or a second destroy never reaches the backend.
  if (meshInfo_.erase(mesh)) backend_->destroyMesh(mesh);
}

std::size_t Renderer::triangleCount(MeshId mesh) const {
  auto it = meshInfo_.find(mesh);
  return it == meshInfo_.end() ? 0 : it->second.triangles;
}

TextureId Renderer::createTexture(const Image& image, TextureUse use) { return backend_->createTexture(image, use); }

// Looks among built-in names first, then signs, then files in the texture folder.
TextureId Renderer::texture(std::string_view name) {
  if (name.empty()) return 0;
  if (auto it = texturesByName_.find(name); it != texturesByName_.end()) return it->second;
  TextureId id = 0;
  const auto builtins = builtinTextureNames();
  const bool builtin = std::find(builtins.begin(), builtins.end(), name) != builtins.end();
  const TextureUse use = isSurfacePicture(name) ? TextureUse::Surface : TextureUse::Sprite;
  if (builtin) {
    // Headless runs need the id, not the pixels.
    id = backend_->createTexture(drawsPixels() ? makeBuiltinTexture(name) : Image{}, use);
  } else if (name.starts_with(kSignPrefix)) {
    const std::string_view words = name.substr(kSignPrefix.size());
    id = backend_->createTexture(drawsPixels() ? signPicture(texts_, words) : Image{}, TextureUse::Sprite);
  } else {
    const std::string path = picturePath(textureFolder_, name);
    // Checked after existence but before loading, so headless runs still warn of a missing picture
    // yet never decode one.
    const TextureUse fileUse = name.starts_with("ui/") ? TextureUse::Sprite : TextureUse::Surface;
    std::string error;
    if (!std::filesystem::exists(path)) {
      spdlog::warn("render: no picture \"{}\" (looked for {}); drawing it untextured", name, path);
    } else if (!drawsPixels()) {
      id = backend_->createTexture(Image{}, fileUse);
    } else if (Image image = loadImageFile(path, &error); !image.empty()) {
      id = backend_->createTexture(image, fileUse);
    } else {
      spdlog::warn("render: {}; drawing \"{}\" untextured", error, name);
    }
  }
  // Failures are remembered too, as 0, so a missing picture is looked for and warned about once,
  // not at every request.
  texturesByName_.emplace(std::string(name), id);
  return id;
}

void Renderer::beginFrame(glm::ivec2 framebufferSize) {
  // A minimised window can report 0 by 0; at least one pixel each way keeps the canvas scale
  // computed from a real size.
  framebuffer_ = glm::max(framebufferSize, glm::ivec2(1));
  canvas_ = canvasScaleFor(framebuffer_);
  cameras_.clear();
  views_.known = false;
  meshes_.clear();
  sprites_.clear();
  spriteRuns_.clear();
  flares_.clear();
  lamps_.clear();
  flareOverlay_.clear();
  uiOverlay_.clear();
  clipStack_.clear();
}

// Queues nothing. An unknown mesh, 0 included, gives back a default PreparedMesh.
PreparedMesh Renderer::prepareMesh(MeshId mesh, const Material& material, const glm::mat4& model) const {
  PreparedMesh item;
  auto info = meshInfo_.find(mesh);
  if (info == meshInfo_.end()) return item;
  item.mesh = mesh;
  item.shown = mesh;
  item.texture = material.texture;
  item.transparent = material.colour.a < 0.999f;
  item.castsShadow = material.castsShadow && !item.transparent && !material.unlit;
  item.layer = material.layer;
  item.instance.model = model;
  item.instance.colour = material.colour;
  item.instance.params = {material.tiling, material.unlit ? 1.0f : 0.0f, 0.0f, 0.0f};
  // Centre and radius are in world space, while the box below stays in the mesh's own. Growing the
  // radius by the largest scale keeps the sphere around a stretched mesh: radius 2 under scales 1,
  // 3, 1 becomes 6.
  item.centre = glm::vec3(model * glm::vec4(info->second.bounds.centre, 1.0f));
  item.radius = info->second.bounds.radius * largestScale(model);
  item.boxMin = info->second.boxMin;
  item.boxMax = info->second.boxMax;
  return item;
}

void Renderer::drawSprites(TextureId texture, Blend blend, std::span<const SpriteInstance> sprites) {
  if (sprites.empty()) return;
  // Recorded before the insert, while the size is still the index of the first new sprite: with 10
  // held, adding 4 records start 10, count 4.
  spriteRuns_.push_back({texture, blend, sprites_.size(), sprites.size()});
  sprites_.insert(sprites_.end(), sprites.begin(), sprites.end());
}

void Renderer::drawParticles(const ParticleSystem& particles) {
  const std::size_t first = sprites_.size();
  particles.appendSprites(sprites_);
  // With no live sprites, no empty run is recorded and the dot texture is not requested.
  if (sprites_.size() == first) return;
  const Blend blend = particles.settings().additive ? Blend::Additive : Blend::Alpha;
  spriteRuns_.push_back({texture("soft-dot"), blend, first, sprites_.size() - first});
}

}  // namespace busline::render
