#include "stunt/dolphin_leap.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/object.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "stunt/ambient_motion.h"

namespace busline {

void DolphinLeap::describe(ClassBuilder<DolphinLeap>& c) {
  c.field("height", &DolphinLeap::height)
      .field("length", &DolphinLeap::length)
      .field("leapSeconds", &DolphinLeap::leapSeconds)
      .field("restSeconds", &DolphinLeap::restSeconds)
      .field("firstDelay", &DolphinLeap::firstDelay)
      .field("depth", &DolphinLeap::depth)
      .field("hearing", &DolphinLeap::hearing);
}

void DolphinLeap::start() {
  home_ = gameObject().position();
  heading_ = gameObject().eulerAngles().y;
  const float h = glm::radians(heading_);
  forward_ = {std::sin(h), 0.0f, std::cos(h)};
  restLeft_ = firstDelay;
  placeAlongLeap(0.0f);
}

void DolphinLeap::update() {
  const float dt = time().deltaTime();
  if (!leaping()) {
    restLeft_ -= dt;
    if (restLeft_ <= 0.0f) beginLeap();
    return;
  }
  leapTime_ += dt;
  if (leapTime_ < leapSeconds) {
    placeAlongLeap(leapTime_ / leapSeconds);
    return;
  }
  // Back under water; the next leap goes back the way it came, so a dolphin
  // stays by its own stretch of the course.
  placeAlongLeap(1.0f);
  home_ += forward_ * length;
  forward_ = -forward_;
  heading_ += 180.0f;
  leapTime_ = -1.0f;
  restLeft_ = restSeconds;
}

void DolphinLeap::beginLeap() {
  leapTime_ = 0.0f;
  ++leaps_;
  call();
}

// A parabola from `depth` under the surface up to `height` above it and back,
// the body along the path: nose up leaving the water, down going back in.
void DolphinLeap::placeAlongLeap(float share) {
  const float rise = height + depth;
  const float above = -depth + 4.0f * rise * share * (1.0f - share);
  const float climb = 4.0f * rise * (1.0f - 2.0f * share) / length;  // m up per m along
  gameObject().setPosition(home_ + forward_ * (share * length) + Vec3(0.0f, above, 0.0f));
  gameObject().setEulerAngles({-glm::degrees(std::atan(climb)), heading_, 0.0f});
}

void DolphinLeap::call() {
  auto* sound = gameObject().getComponent<dolphinsound>();
  GameObject* camera = scene().findWithTag("MainCamera");
  if (!sound || !camera) return;
  if (glm::distance(camera->position(), gameObject().position()) <= hearing) sound->PlaySound();
}

}  // namespace busline
