#include "platform/physics/follow_camera.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics_system.h"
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
      .field("collisionRadius", &FollowCamera::collisionRadius)
      .field("view", &FollowCamera::view)
      .field("seatOffset", &FollowCamera::seatOffset)
      .field("highDistance", &FollowCamera::highDistance)
      .field("highHeight", &FollowCamera::highHeight)
      .method("Snap", &FollowCamera::snap)
      .method("SetView", &FollowCamera::setView);
}

namespace {

// Heading of a direction on the ground, degrees; 0 along +z, 90 along +x.
float headingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The shortest way round from `from` to `to`, degrees.
float angleDelta(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes +20, so the camera turns 20 degrees and
  // not nearly a full circle. The fmod also copes with a heading that has wound past 360.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Rotation looking along `forward` with y up (x right, z forward).
Quat lookRotation(Vec3 forward) {
  const Vec3 f = glm::normalize(forward);
  Vec3 right = glm::cross(kUp, f);
  // Looking straight up or down the cross product vanishes and could not be normalised.
  if (glm::length(right) < 1e-4f) right = kRight;
  right = glm::normalize(right);
  const Vec3 up = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, up, f));
}

// The body the target is part of: its own, or that of the nearest object it rides on (a
// camera target inside a bus), which the camera must not take for a wall in its way.
const RigidBody* ownBody(const GameObject& followed) {
  for (const GameObject* o = &followed; o; o = o->parent())
    if (const auto* body = o->getComponent<RigidBody>()) return body;
  return nullptr;
}

}  // namespace

float FollowCamera::wantedYaw(const GameObject& followed) const {
  if (followVelocity) {
    Vec3 flat = targetVelocity_;
    flat.y = 0.0f;
    // Reversing, the camera stays behind rather than swinging round to the front.
    // (A sideways slide still counts as forwards.)
    const bool backwards = glm::dot(flat, followed.forward()) < -0.25f * glm::length(flat);
    // At minFollowSpeed or below, the direction of motion is too unsteady to follow. The -0.25
    // above is the cosine of about 104 degrees: moving at 4 m/s counts as backwards once more than
    // 1 m/s of it goes against the facing.
    if (glm::length(flat) > minFollowSpeed && !backwards) return headingOf(flat);
  }
  return headingOf(followed.forward());
}

float FollowCamera::backDistance() const { return view == kHighView ? highDistance : distance; }

float FollowCamera::upHeight() const { return view == kHighView ? highHeight : height; }

Vec3 FollowCamera::clearOfObstacles(const GameObject& followed, Vec3 focus, Vec3 wanted, float dt) {
  const float full = glm::length(wanted - focus);
  if (!(collisionRadius > 0.0f) || full < 1e-3f) return wanted;
  const PhysicsSystem* physics = PhysicsSystem::of(engine());
  if (!physics) return wanted;
  const RigidBody* own = ownBody(followed);
  float allowed = full;
  if (auto hit = physics->sphereCast(focus, wanted, collisionRadius, own)) allowed = hit->distance;
  // In at once, so nothing is ever seen from inside; out again gently.
  if (reach_ < 0.0f || allowed < reach_ || dt <= 0.0f) {
    reach_ = allowed;
  } else {
    reach_ = std::min(allowed, reach_ + (full - reach_) * (1.0f - std::exp(-2.0f * dt)));
  }
  return focus + (wanted - focus) * (reach_ / full);
}

void FollowCamera::place(const GameObject& followed, float yawDegrees, float y, float dt) {
  const Vec3 focus = followed.position() + kUp * lookHeight;
  const Vec3 back = glm::angleAxis(glm::radians(yawDegrees), kUp) * kForward;
  Vec3 wanted = followed.position() - back * backDistance();
  // The height is the eased one, so bumps under the target do not shake the camera.
  wanted.y = y;
  const Vec3 at = clearOfObstacles(followed, focus, wanted, dt);
  gameObject().setPosition(at);
  const Vec3 look = focus - at;
  // With the camera on the focus there is no direction to look in, so the old rotation stays.
  if (glm::length(look) > 1e-4f) gameObject().setRotation(lookRotation(look));
}

void FollowCamera::placeInSeat(const GameObject& followed) {
  const GameObject* seat = followed.findChild("DriverSeat");
  const Vec3 at = seat ? seat->position() : followed.position() + followed.rotation() * seatOffset;
  gameObject().setPosition(at);
  // Looking ahead along the road, a little down, level however the body rolls.
  Vec3 ahead = followed.forward();
  ahead.y = 0.0f;
  if (glm::length(ahead) < 1e-3f) ahead = kForward;
  // 0.1 down for 1 ahead is a tilt of almost 6 degrees.
  gameObject().setRotation(lookRotation(glm::normalize(ahead) - kUp * 0.1f));
}

void FollowCamera::setView(int newView) {
  view = newView >= 0 && newView < kViewCount ? newView : kFollowView;
  // Without a target this does nothing, but the view is kept and lateUpdate snaps once a target
  // appears.
  snap();
}

void FollowCamera::snap() {
  const GameObject* followed = target.get();
  if (!followed) return;
  // Zero for a target without a body, so its heading comes from the way it faces. The velocity
  // must be set before wantedYaw, which reads it.
  targetVelocity_ = Vec3(0.0f);
  if (auto* body = followed->getComponent<RigidBody>()) targetVelocity_ = body->velocity();
  yaw_ = wantedYaw(*followed);
  y_ = followed->position().y + upHeight();
  lastTarget_ = followed;
  lastTargetPosition_ = followed->position();
  // Must come before place, or the old distance would hold the camera in.
  reach_ = -1.0f;
  placedView_ = view;
  if (view == kSeatView) {
    placeInSeat(*followed);
  } else {
    place(*followed, yaw_, y_, 0.0f);
  }
}

void FollowCamera::lateUpdate() {
  const GameObject* followed = target.get();
  if (!followed) return;
  // `view` can be changed directly as a field, without setView; this comparison catches that.
  if (followed != lastTarget_ || view != placedView_) {
    snap();
    return;
  }
  const float dt = time().deltaTime();
  // A step of zero would divide by zero in the velocity below.
  if (dt <= 0.0f) return;
  // The target's velocity: its body's, or from how far it moved this frame.
  if (auto* body = followed->getComponent<RigidBody>()) {
    targetVelocity_ = body->velocity();
  } else {
    targetVelocity_ = (followed->position() - lastTargetPosition_) / dt;
  }
  lastTargetPosition_ = followed->position();
  // The exponential makes the easing independent of frame rate: at damping 3, one step of 0.1 s
  // closes 26% of the gap, and so do two of 0.05 s.
  const float catchUpYaw = 1.0f - std::exp(-rotationDamping * dt);
  const float catchUpHeight = 1.0f - std::exp(-heightDamping * dt);
  yaw_ += angleDelta(yaw_, wantedYaw(*followed)) * catchUpYaw;
  y_ += (followed->position().y + upHeight() - y_) * catchUpHeight;
  if (view == kSeatView) {
    placeInSeat(*followed);
  } else {
    place(*followed, yaw_, y_, dt);
  }
}

}  // namespace busline
