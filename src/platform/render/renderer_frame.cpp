// Renderer: the passes of a frame (shadow, cameras, overlay) and their counts.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_math.h"
#include "platform/render/lamp_choice.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_box.h"

namespace busline::render {
namespace {

// Sorts item indices by a key computed once per item, ties kept in index
// order: what a stable sort with a comparator reading the items gives, without
// reading them again at every comparison. `keyed` is scratch kept by the caller.
template <class KeyOf>
void sortByKey(std::vector<std::size_t>& indices, std::vector<std::pair<std::uint64_t, std::size_t>>& keyed, KeyOf keyOf) {
  // The index is the second member of each pair, so equal keys fall back to it and a plain
  // std::sort is enough.
  keyed.clear();
  for (std::size_t i : indices) keyed.emplace_back(keyOf(i), i);
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t k = 0; k < keyed.size(); ++k) indices[k] = keyed[k].second;
}

// A float as an unsigned key in the same order (-0 and 0 alike).
std::uint64_t orderedKey(float value) {
  // Minus zero compares equal to zero, so this stores plus zero for both. Without it -0 would
  // become key 0x7fffffff and 0 would become 0x80000000.
  if (value == 0.0f) value = 0.0f;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Negative floats grow in magnitude as their bits grow, so their bits are flipped; the rest only
  // get the top bit, which puts them above every negative. For example -2 gives 0x3fffffff, -1
  // gives 0x407fffff and 1 gives 0xbf800000.
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// Forward is the world matrix's third column with its sign kept; normalising takes out any scale
// in the matrix.
glm::vec3 cameraForward(const CameraView& c) { return glm::normalize(glm::vec3(c.world[2])); }
glm::vec3 cameraEye(const CameraView& c) { return glm::vec3(c.world[3]); }

}  // namespace

// Adds one draw to both the frame's total and the given pass counter, so the total stays the sum
// of the pass counters. The pointer must not be null.
void Renderer::countDraw(std::int64_t triangles, int* passCounter) {
  ++stats_.drawCalls;
  ++*passCounter;
  stats_.triangles += triangles;
}

// Turns a viewport given as fractions of the frame into pixels: in a 1280 by 720 frame, (0.5, 0,
// 0.5, 1) becomes origin (640, 0) and extent (640, 720). The extent is at least one pixel each
// way, because callers divide width by height.
glm::ivec4 Renderer::viewportPixels(const CameraView& camera) const {
  const glm::vec2 size(framebuffer_);
  const glm::vec4 v = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
  const glm::ivec2 origin(glm::round(glm::vec2(v.x, v.y) * size));
  const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(glm::vec2(v.z, v.w) * size)), glm::ivec2(1));
  return {origin, extent};
}

// The choice is written into the shared mesh items, so it holds only until the next pass chooses
// again. Each pass must call this before it groups or draws by `shown`.
template <class PixelsPerMetre>
void Renderer::chooseDetail(const std::vector<std::size_t>& items, const glm::vec3& eye, PixelsPerMetre pixelsPerMetre) {
  for (std::size_t i : items) {
    PreparedMesh& item = meshes_[i];
    // An earlier pass may have left a coarser build here, and each way out of the loop body below
    // relies on the full one being set.
    item.shown = item.mesh;
    if (detailReach_.coarseBelow <= 0.0f && detailReach_.coarsestBelow <= 0.0f) continue;
    auto coarser = coarser_.find(item.mesh);
    if (coarser == coarser_.end()) continue;
    const float distance = glm::distance(item.centre, eye);
    // With the eye inside the bounding sphere the mesh can fill the view, so it keeps its full
    // build.
    if (distance <= item.radius) continue;
    const int detail = meshDetailFor(item.radius * pixelsPerMetre(distance), detailReach_);
    // Detail 0 is the full mesh and has no entry in the array, so detail 1 is found at index 0.
    if (detail > 0) item.shown = coarser->second[static_cast<std::size_t>(detail - 1)];
  }
}

// The items that stay keep their order. The distance runs from the eye to the centre of the
// bounding sphere.
template <class PixelsPerMetre>
void Renderer::dropSmall(std::vector<std::size_t>& items, const glm::vec3& eye, float below, PixelsPerMetre pixelsPerMetre) const {
  if (below <= 0.0f) return;
  std::erase_if(items, [&](std::size_t i) {
    const float distance = glm::distance(meshes_[i].centre, eye);
    return !bigEnough(meshes_[i].radius, distance, pixelsPerMetre(distance), below);
  });
}

// Draws one shadow map, placed by the focus camera, which all of the frame's camera passes then
// share.
void Renderer::drawShadowPass(const CameraView& focus) {
  shadowViewProjection_ = sunShadowBox(sun_, cameraEye(focus), cameraForward(focus), shadowMapSize_);
  const Frustum light = frustumOf(shadowViewProjection_);
  std::vector<std::size_t>& casters = casters_;
  casters.clear();
  // Casters are tested against the sun's box and not the camera's frustum, since a mesh outside
  // the picture can still throw its shadow into it.
  for (std::size_t i = 0; i < meshes_.size(); ++i)
    if (meshes_[i].castsShadow && drawsLayer(focus, meshes_[i].layer) && light.containsSphere(meshes_[i].centre, meshes_[i].radius)) casters.push_back(i);
  // Small casters are judged by their size on the main camera's screen, where their shadows are seen.
  const glm::ivec4 viewport = viewportPixels(focus);
  const glm::mat4 projection = projectionOf(focus, static_cast<float>(viewport.z) / static_cast<float>(viewport.w));
  dropSmall(casters, cameraEye(focus), detailReach_.castsShadowFrom,
            [&](float distance) { return pixelsPerMetre(projection, static_cast<float>(viewport.w), distance); });
  // The sun's view is orthographic: a caster's size in the map is the same anywhere in it.
  const glm::mat4& sun = shadowViewProjection_;
  // The length of the matrix's first row is clip units per metre across the map, and the map spans
  // two clip units, hence the half. A box 100 m wide gives 0.02, so 2048 texels make 20.48 texels
  // per metre.
  const float texelsPerMetre = 0.5f * static_cast<float>(shadowMapSize_) * glm::length(glm::vec3(sun[0][0], sun[1][0], sun[2][0]));
  chooseDetail(casters, cameraEye(focus), [&](float) { return texelsPerMetre; });
  // Ordering must come after chooseDetail, since the loop below joins only neighbours with the
  // same `shown`. Textures play no part in a shadow draw, so they are left out of the key.
  keyOrder_.order(casters, [&](std::size_t i) { return std::uint64_t{meshes_[i].shown}; });
  backend_->beginShadowPass(shadowViewProjection_);
  for (std::size_t begin = 0; begin < casters.size();) {
    const MeshId mesh = meshes_[casters[begin]].shown;
    scratchInstances_.clear();
    std::size_t end = begin;
    // The first item always matches itself, so `end` moves at least one step and the outer loop
    // finishes.
    for (; end < casters.size() && meshes_[casters[end]].shown == mesh; ++end) scratchInstances_.push_back(meshes_[casters[end]].instance);
    backend_->drawShadowCasters(mesh, scratchInstances_);
    countDraw(static_cast<std::int64_t>(triangleCount(mesh) * scratchInstances_.size()), &stats_.shadowDrawCalls);
    begin = end;
  }
  // Set even when no caster was found: the pass has still begun with this frame's matrix, and the
  // camera passes may use its map.
  shadowReady_ = true;
}

// Draws runs of neighbours that share mesh, texture and transparency as one
// instanced call each.
void Renderer::drawMeshRuns(const std::vector<std::size_t>& sorted) {
  // Only neighbours are joined, so the order given is kept: see-through meshes sorted as A, B, A
  // take three draws.
  for (std::size_t begin = 0; begin < sorted.size();) {
    const PreparedMesh& first = meshes_[sorted[begin]];
    scratchInstances_.clear();
    std::size_t end = begin;
    for (; end < sorted.size(); ++end) {
      const PreparedMesh& item = meshes_[sorted[end]];
      if (item.shown != first.shown || item.texture != first.texture || item.transparent != first.transparent) break;
      scratchInstances_.push_back(item.instance);
    }
    backend_->drawMeshes(first.shown, first.texture, first.transparent, scratchInstances_);
    countDraw(static_cast<std::int64_t>(triangleCount(first.shown) * scratchInstances_.size()), &stats_.sceneDrawCalls);
    // Counted per camera, so a mesh drawn by two cameras adds two.
    stats_.meshInstances += static_cast<int>(scratchInstances_.size());
    begin = end;
  }
}

// Expects endFrame to have chosen the lamps, settled the shadow state and sized `seen_` to the
// mesh list beforehand.
void Renderer::drawCameraPass(const CameraView& camera) {
  CameraPass pass;
  pass.viewport = viewportPixels(camera);
  pass.view = viewFromCameraWorld(camera.world);
  pass.projection = projectionOf(camera, static_cast<float>(pass.viewport.z) / static_cast<float>(pass.viewport.w));
  pass.eye = cameraEye(camera);
  pass.clear = camera.clear;
  pass.clearColour = camera.clearColour;
  pass.environment = environment_;
  pass.light = sun_;
  pass.lightOn = sunOn_;
  // The matrix member outlives the frame, so this flag is what tells whether it was computed for
  // the current one.
  pass.shadowed = shadowReady_;
  pass.shadowViewProjection = shadowViewProjection_;
  pass.lamps = litLamps_;
  backend_->beginCameraPass(pass);
  ++stats_.cameras;

  const Frustum frustum = frustumOf(pass.projection * pass.view);
  // Opaque meshes grouped by mesh and texture, then the sky where they left
  // room, then see-through meshes far to near, then sprites.
  std::vector<std::size_t>& opaque = opaque_;
  std::vector<std::size_t>& transparent = transparent_;
  opaque.clear();
  transparent.clear();
  for (std::size_t i = 0; i < meshes_.size(); ++i)
    if (drawsLayer(camera, meshes_[i].layer) && frustum.containsSphere(meshes_[i].centre, meshes_[i].radius))
      (meshes_[i].transparent ? transparent : opaque).push_back(i);
  const float height = static_cast<float>(pass.viewport.w);
  const auto perMetre = [&](float distance) { return pixelsPerMetre(pass.projection, height, distance); };
  dropSmall(opaque, pass.eye, detailReach_.hiddenBelow, perMetre);
  dropSmall(transparent, pass.eye, detailReach_.hiddenBelow, perMetre);
  // Marked after the small ones are dropped, so a mesh too small for every camera counts as
  // culled.
  for (std::size_t i : opaque) seen_[i] = 1;
  for (std::size_t i : transparent) seen_[i] = 1;
  chooseDetail(opaque, pass.eye, perMetre);
  chooseDetail(transparent, pass.eye, perMetre);
  // The shown mesh sits in the high half and the texture below it, so (3, 2) comes before (3, 7),
  // and both before (4, 0).
  keyOrder_.order(opaque, [&](std::size_t i) {
    return static_cast<std::uint64_t>(meshes_[i].shown) << 32 | meshes_[i].texture;
  });
  // Distances are negated so that an ascending sort puts the furthest first: 10 m and 4 m become
  // -10 and -4.
  sortByKey(transparent, sortKeys_, [&](std::size_t i) { return orderedKey(-glm::distance(meshes_[i].centre, pass.eye)); });
  drawMeshRuns(opaque);
  if (camera.clear == ClearMode::Sky) {
    backend_->drawSky();
    countDraw(1, &stats_.sceneDrawCalls);
  }
  drawMeshRuns(transparent);
  // Sprite runs are drawn whole for each camera, in the order filed, at two triangles per sprite.
  for (const SpriteRun& run : spriteRuns_) {
    backend_->drawSprites(run.texture, run.blend, std::span(sprites_).subspan(run.first, run.count));
    countDraw(static_cast<std::int64_t>(run.count) * 2, &stats_.sceneDrawCalls);
  }
}

// Runs are drawn in list order, so later ones lie on top. Each triangle takes three vertices: a
// run of two quads has 12 and counts as 4 triangles.
void Renderer::drawOverlayList(const OverlayList& list) {
  for (const OverlayRun& run : list.runs) {
    backend_->drawOverlay(run.texture, run.blend, run.clip ? &*run.clip : nullptr,
                          std::span(list.vertices).subspan(run.first, run.count));
    countDraw(static_cast<std::int64_t>(run.count / 3), &stats_.overlayDrawCalls);
  }
}

// The pointer reaches into `cameras_`, so it must be taken after the cameras are sorted. With none
// marked main, the front one is used, which by then has the lowest depth.
const CameraView* Renderer::focusCamera() const {
  if (cameras_.empty()) return nullptr;
  auto main = std::find_if(cameras_.begin(), cameras_.end(), [](const CameraView& c) { return c.main; });
  return main != cameras_.end() ? &*main : &cameras_.front();
}

const FrameStats& Renderer::endFrame() {
  // The passes only add to these counters, so they start from zero before any draw.
  stats_ = {};
  shadowReady_ = false;
  // By depth, ties in the order given: an insertion sort, stable like
  // std::stable_sort but with no buffer to allocate for a frame's few cameras.
  for (std::size_t i = 1; i < cameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && cameras_[j].depth < cameras_[j - 1].depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
  backend_->beginFrame(framebuffer_, environment_.skyColour);
  const CameraView* focus = focusCamera();
  // Lamps are ranked by distance from the focus camera; without a camera none are lit.
  litLamps_ = focus ? nearestLamps(lamps_, cameraEye(*focus), lampBudget_) : std::vector<Lamp>{};
  stats_.lamps = static_cast<int>(std::count_if(litLamps_.begin(), litLamps_.end(), [](const Lamp& l) { return l.intensity > 0.0f; }));
  // Comes before the camera passes, which read the shadow matrix and flag it sets.
  if (focus && sunOn_ && sun_.shadows && sun_.shadowDistance > 0.0f) drawShadowPass(*focus);
  seen_.assign(meshes_.size(), 0);
  for (const CameraView& camera : cameras_) drawCameraPass(camera);
  // Counts each mesh once however many cameras there are: of 10 filed, if 7 were drawn by at least
  // one camera, 3 are culled.
  stats_.culledInstances = static_cast<int>(std::count(seen_.begin(), seen_.end(), 0));
  if (focus) addFlareSprites(*focus);
  // One call serves both smoothing and stretching. It comes before the overlay begins, so flares
  // and UI are not filtered with the scene.
  if (smoothing_ || renderScale_ < 1.0f) {
    backend_->smoothScene();
    countDraw(0, &stats_.smoothingDrawCalls);  // a picture filter or stretch: no triangles of the scene
  }
  backend_->beginOverlay(framebuffer_);
  // Flares go first so that the UI covers them.
  drawOverlayList(flareOverlay_);
  drawOverlayList(uiOverlay_);
  backend_->endFrame();
  // The UI list holds textures handed out by this cache, so the cache's frame ends only after that
  // list is drawn.
  texts_.endFrame();
  return stats_;
}

}  // namespace busline::render
