#include "city/pavement_walker.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/time.h"

namespace busline {

void PavementWalker::describe(ClassBuilder<PavementWalker>& c) {
  c.field("length", &PavementWalker::length).field("speed", &PavementWalker::speed).field("phase", &PavementWalker::phase);
}

float PavementWalker::roundSeconds() const {
  const float leg = std::max(length, 0.0f) / std::max(speed, 0.05f);
  return 2.0f * (leg + kTurnSeconds);
}

// A round: out along the strip, a turn, back, a turn.
PavementWalker::Place PavementWalker::placeAt(float seconds) const {
  const float leg = std::max(length, 0.0f) / std::max(speed, 0.05f);
  float t = std::fmod(std::max(seconds, 0.0f), roundSeconds());
  Place place;
  if (t < leg) {
    place.along = t * speed;
    return place;
  }
  t -= leg;
  if (t < kTurnSeconds) {
    place.along = length;
    place.turning = true;
    return place;
  }
  t -= kTurnSeconds;
  place.facing = -1.0f;
  if (t < leg) {
    place.along = length - t * speed;
    return place;
  }
  place.along = 0.0f;
  place.turning = true;
  return place;
}

float PavementWalker::untilChange(float seconds) const {
  const float leg = std::max(length, 0.0f) / std::max(speed, 0.05f);
  const float t = std::fmod(std::max(seconds, 0.0f), roundSeconds());
  for (const float change : {leg, leg + kTurnSeconds, 2.0f * leg + kTurnSeconds}) {
    if (t < change) return change - t;
  }
  return roundSeconds() - t;
}

void PavementWalker::start() {
  GameObject& self = gameObject();
  origin_ = self.position();
  const Vec3 f = self.forward();
  forward_ = glm::length(Vec2(f.x, f.z)) > 1e-4f ? glm::normalize(Vec3(f.x, 0.0f, f.z)) : Vec3(0, 0, 1);
  yaw_ = self.eulerAngles().y;
  placeStrip();
  stripRadius_ = 0.5f * std::max(length, 0.0f);
  stripCentre_ = origin_ + forward_ * stripRadius_;
  if (auto* system = engine().subsystem<AnimatorSystem>()) view_ = &system->view();
  time_ = &time();
  if (auto* animator = self.getComponent<Animator>()) {
    animator_ = Ref<Animator>(animator);
    speedSlot_ = animator->floatSlot("speed");
  }
  clock_ = std::clamp(phase, 0.0f, 1.0f) * roundSeconds();
  show(placeAt(clock_));
}

void PavementWalker::placeStrip() {
  const GameObject* parent = gameObject().parent();
  localOrigin_ = parent ? parent->inverseTransformPoint(origin_) : origin_;
  localStep_ = (parent ? parent->inverseTransformPoint(origin_ + forward_) : origin_ + forward_) - localOrigin_;
  const Quat toLocal = parent ? glm::inverse(parent->rotation()) : Quat(1.0f, 0.0f, 0.0f, 0.0f);
  localOut_ = glm::normalize(toLocal * quatFromEuler({0.0f, yaw_, 0.0f}));
  localBack_ = glm::normalize(toLocal * quatFromEuler({0.0f, yaw_ + 180.0f, 0.0f}));
}

bool PavementWalker::seen() const {
  return !view_ || view_->sees(stripCentre_, stripRadius_ + ViewRange::kFigureExtent + ViewRange::kDrift);
}

void PavementWalker::show(const Place& place) {
  GameObject& self = gameObject();
  self.setLocalPosition(localOrigin_ + localStep_ * place.along);
  self.setLocalRotation(place.facing > 0.0f ? localOut_ : localBack_);
  pace(place);
}

// The animator's state follows the pace seen or not, so its walk cycle is in
// step when the walker comes into view.
// Given again only when it changes (and once after the walker is shown: its
// animator starts again from its defaults then).
void PavementWalker::pace(const Place& place) {
  if (place.turning == turningPaced_ && paced_) return;
  paced_ = true;
  turningPaced_ = place.turning;
  if (Animator* animator = animator_.get()) animator->setFloatAt(speedSlot_, place.turning ? 0.0f : speed);
}

void PavementWalker::onEnable() {
  paced_ = false;
  inView_ = true;  // looks at once
}

void PavementWalker::update() {
  clock_ += time_->deltaTime();
  if (!inView_ && clock_ < nextLook_ && view_->generation() == lookedAt_) return;
  const Place place = placeAt(clock_);
  pace(place);
  inView_ = seen();
  if (inView_) show(place);
  else lookAway();
}

// Until the view changes, the next look is due a little before the pace does
// (the clock's rounding decides the very frame, so it looks each frame then).
void PavementWalker::lookAway() {
  constexpr float kEarlySeconds = 0.1f;
  lookedAt_ = view_->generation();
  nextLook_ = clock_ + std::max(untilChange(clock_) - kEarlySeconds, 0.0f);
}

}  // namespace busline
