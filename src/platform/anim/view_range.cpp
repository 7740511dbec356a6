/*
 * Reduces the scene's cameras to spheres and tests points against them, so direction does not
 * count and things behind a camera pass too. Eyes are rebuilt at each refresh, while anchors stay
 * where they were until a camera strays, which moves the generation.
 */
#include "platform/anim/view_range.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/scene.h"

namespace busline {

void ViewRange::refresh(Engine& engine) {
  eyes_.clear();
  const RenderSystem* render = engine.subsystem<RenderSystem>();
  const float drawDistance = render ? render->drawDistance() : poseDistance_;
  const float limit = std::min(poseDistance_, drawDistance);
  engine.scene().forEachEnabled<Camera>([&](Camera& camera) {
    // Figures are drawn on the world's layer, 0; a map's camera draws only its own.
    if ((camera.cullingMask & 1) == 0) return;
    // An orthographic camera (a map from above) shows its whole box.
    const float reach = camera.orthographic ? camera.farClip + 2.0f * camera.orthographicSize
                                            : std::min(camera.farClip, limit);
    eyes_.push_back({camera.gameObject().position(), reach});
  });
  // Since anchors stay put meanwhile, slow moves add up: at 2 m a look, the third, 6 m away, makes
  // a new view.
  if (strayed()) {
    anchors_ = eyes_;
    ++generation_;
  }
}

bool ViewRange::strayed() const {
  if (eyes_.size() != anchors_.size()) return true;
  for (std::size_t i = 0; i < eyes_.size(); ++i) {
    const Vec3 moved = eyes_[i].at - anchors_[i].at;
    if (glm::dot(moved, moved) > kDrift * kDrift || eyes_[i].reach != anchors_[i].reach) return true;
  }
  return false;
}

void ViewRange::clear() {
  eyes_.clear();
  anchors_.clear();
  ++generation_;
}

// Squared lengths save a root. A reach of 150 with an extent of 5 takes in points up to 155 m
// away.
bool ViewRange::sees(Vec3 point, float extent) const {
  if (eyes_.empty()) return true;
  for (const Eye& eye : eyes_) {
    const Vec3 offset = point - eye.at;
    const float reach = eye.reach + extent;
    if (glm::dot(offset, offset) <= reach * reach) return true;
  }
  return false;
}

}  // namespace busline
