#include "platform/physics/follow_camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"

namespace busline {

void FollowCamera::describe(ClassBuilder<FollowCamera>& c) {
  c.field("target", &FollowCamera::target)
      .field("distance", &FollowCamera::distance)
      .field("height", &FollowCamera::height)
      .field("lookHeight", &FollowCamera::lookHeight)
      .field("heightDamping", &FollowCamera::heightDamping)
      .field("rotationDamping", &FollowCamera::rotationDamping)
      .field("followVelocity", &FollowCamera::followVelocity)
      .field("minFollowSpeed", &FollowCamera::minFollowSpeed)
      .method("Snap", &FollowCamera::snap);
}

namespace {

// Heading of a direction on the ground, degrees; 0 along +z, 90 along +x.
float headingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The shortest way round from `from` to `to`, degrees.
float angleDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Rotation looking along `forward` with y up (x right, z forward).
Quat lookRotation(Vec3 forward) {
  const Vec3 f = glm::normalize(forward);
  Vec3 right = glm::cross(kUp, f);
  if (glm::length(right) < 1e-4f) right = kRight;
  right = glm::normalize(right);
  const Vec3 up = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, up, f));
}

}  // namespace

float FollowCamera::wantedYaw(const GameObject& followed) const {
  if (followVelocity) {
    Vec3 flat = targetVelocity_;
    flat.y = 0.0f;
    if (glm::length(flat) > minFollowSpeed) return headingOf(flat);
  }
  return headingOf(followed.forward());
}

void FollowCamera::place(const GameObject& followed, float yawDegrees, float y) {
  const Vec3 focus = followed.position();
  const Vec3 back = glm::angleAxis(glm::radians(yawDegrees), kUp) * kForward;
  Vec3 at = focus - back * distance;
  at.y = y;
  gameObject().setPosition(at);
  const Vec3 look = focus + kUp * lookHeight - at;
  if (glm::length(look) > 1e-4f) gameObject().setRotation(lookRotation(look));
}

void FollowCamera::snap() {
  const GameObject* followed = target.get();
  if (!followed) return;
  targetVelocity_ = Vec3(0.0f);
  if (auto* body = followed->getComponent<RigidBody>()) targetVelocity_ = body->velocity();
  yaw_ = wantedYaw(*followed);
  y_ = followed->position().y + height;
  lastTarget_ = followed;
  lastTargetPosition_ = followed->position();
  place(*followed, yaw_, y_);
}

void FollowCamera::lateUpdate() {
  const GameObject* followed = target.get();
  if (!followed) return;
  if (followed != lastTarget_) {
    snap();
    return;
  }
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  // The target's velocity: its body's, or from how far it moved this frame.
  if (auto* body = followed->getComponent<RigidBody>()) {
    targetVelocity_ = body->velocity();
  } else {
    targetVelocity_ = (followed->position() - lastTargetPosition_) / dt;
  }
  lastTargetPosition_ = followed->position();
  const float catchUpYaw = 1.0f - std::exp(-rotationDamping * dt);
  const float catchUpHeight = 1.0f - std::exp(-heightDamping * dt);
  yaw_ += angleDelta(yaw_, wantedYaw(*followed)) * catchUpYaw;
  y_ += (followed->position().y + height - y_) * catchUpHeight;
  place(*followed, yaw_, y_);
}

}  // namespace busline
