// Renderer: what the frame's cameras and the sun's shadow can see, for callers
// that leave out whole groups of meshes before handing them over.
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/camera_math.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_box.h"

namespace busline::render {
namespace {

// Centimetres of slack, so rounding never leaves out a box a pass would draw from.
constexpr float kSlack = 0.05f;

bool boxOutside(const Frustum& frustum, const glm::vec3& lo, const glm::vec3& hi) {
  for (const glm::vec4& p : frustum.planes) {
    const glm::vec3 n(p);
    const glm::vec3 farthest(n.x > 0.0f ? hi.x : lo.x, n.y > 0.0f ? hi.y : lo.y, n.z > 0.0f ? hi.z : lo.z);
    if (glm::dot(n, farthest) + p.w < -kSlack) return true;
  }
  return false;
}

}  // namespace

// The camera the shadow follows, as endFrame picks it once the cameras are in
// draw order: the first main one by depth, else the first by depth.
std::size_t Renderer::focusIndex() const {
  std::size_t best = cameras_.size();
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    const CameraView& c = cameras_[i];
    if (best == cameras_.size()) {
      best = i;
      continue;
    }
    const CameraView& b = cameras_[best];
    if (c.main != b.main ? c.main : c.depth < b.depth) best = i;
  }
  return best;
}

const Renderer::FrameViews& Renderer::views() {
  if (views_.known) return views_;
  views_.cameras.clear();
  for (const CameraView& camera : cameras_) {
    const glm::ivec4 viewport = viewportPixels(camera);
    const glm::mat4 projection = projectionOf(camera, static_cast<float>(viewport.z) / static_cast<float>(viewport.w));
    views_.cameras.emplace_back(frustumOf(projection * viewFromCameraWorld(camera.world)), camera.cullingMask);
  }
  const std::size_t focus = focusIndex();
  views_.shadowed = focus < cameras_.size() && sunOn_ && sun_.shadows && sun_.shadowDistance > 0.0f;
  if (views_.shadowed) {
    const CameraView& f = cameras_[focus];
    const glm::vec3 forward = glm::normalize(glm::vec3(f.world[2]));
    views_.light = frustumOf(sunShadowBox(sun_, glm::vec3(f.world[3]), forward, shadowMapSize_));
    views_.shadowMask = f.cullingMask;
  }
  views_.known = true;
  return views_;
}

bool Renderer::boxMayShow(const glm::vec3& lo, const glm::vec3& hi, int layer) {
  if (layer < 0 || layer >= 32) return false;
  const std::uint32_t bit = 1u << layer;
  const FrameViews& v = views();
  for (const auto& [frustum, mask] : v.cameras)
    if ((mask & bit) && !boxOutside(frustum, lo, hi)) return true;
  return v.shadowed && (v.shadowMask & bit) && !boxOutside(v.light, lo, hi);
}

bool Renderer::mayShow(const PreparedMesh& prepared) {
  if (prepared.layer < 0 || prepared.layer >= 32) return false;
  const std::uint32_t bit = 1u << prepared.layer;
  const float radius = prepared.radius + kSlack;
  const FrameViews& v = views();
  for (const auto& [frustum, mask] : v.cameras)
    if ((mask & bit) && frustum.containsSphere(prepared.centre, radius)) return true;
  // Casting or not is left to the shadow pass: it may have changed since it was prepared.
  return v.shadowed && (v.shadowMask & bit) && v.light.containsSphere(prepared.centre, radius);
}

}  // namespace busline::render
