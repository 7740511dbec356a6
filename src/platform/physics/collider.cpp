/*
 * Keeps one collider in the physics world in line with a component's settings and its object's
 * transform. The first enable builds it, on a body if a parent has one and as a static collider
 * otherwise; a changed setting destroys it and builds it again. After that followObject() compares
 * the transform with the one last handed over, and either moves the collider or rebuilds it. The
 * physics system is looked up during a build, and until it is found the other steps do nothing.
 */
#include "platform/physics/collider.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid_body.h"

namespace busline {

void Collider::describe(ClassBuilder<Collider>& c) {
  c.property<bool>("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
      .property<Vec3>("center", &Collider::center, &Collider::setCenter);
}

// No shape makes build() stop before it creates anything.
std::optional<physics::Shape> Collider::shape(Vec3 /*scale*/) const { return std::nullopt; }

void Collider::setIsTrigger(bool trigger) {
  // Setting the same value must not rebuild, since a rebuilt collider reports enter again for what
  // it already overlaps.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 center) {
  if (center == center_) return;
  center_ = center;
  shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<RigidBody>(); }

void Collider::shapeChanged() {
  // Before the first enable there is nothing to rebuild; build() reads the new values when it
  // runs.
  if (!system_ || !system_->world().alive(collider_)) return;
  release();
  build();
}

void Collider::refresh() { shapeChanged(); }

void Collider::onEnable() {
  // Made when first enabled: a collider that never is costs nothing.
  if (!system_ || !system_->world().alive(collider_)) build();
  if (system_) system_->world().setColliderEnabled(collider_, true);
}

void Collider::onDisable() {
  // Ends its contacts silently.
  if (system_) system_->world().setColliderEnabled(collider_, false);
}

void Collider::onDestroy() { release(); }

physics::Pose Collider::worldPose() const {
  return physics::Pose{gameObject().transformPoint(center_), gameObject().rotation()};
}

physics::Pose Collider::poseInBody(const GameObject& bodyObject) const {
  const Quat toBody = glm::inverse(bodyObject.rotation());
  // Only the body's position and rotation are undone, not its scale, so the offset stays in world
  // metres. For a body at (10, 0, 0) turned 90° about y, a collider at (10, 0, -2) gets the local
  // position (2, 0, 0).
  const physics::Pose world = worldPose();
  return physics::Pose{toBody * (world.position - bodyObject.position()), toBody * world.rotation};
}

void Collider::build() {
  if (!system_) system_ = PhysicsSystem::of(engine());
  if (!system_) return;
  // A mirrored object has a negative scale; the shape is given its size only, so -2 counts as 2.
  const std::optional<physics::Shape> made = shape(glm::abs(gameObject().lossyScale()));
  if (!made) return;
  physics::ColliderDef def;
  def.shape = *made;
  def.trigger = isTrigger_;
  // The world stores this component's address as a number, so the collider must not outlive the
  // component; onDestroy() releases it.
  def.userData = reinterpret_cast<std::uintptr_t>(this);
  RigidBody* body = attachedRigidbody();
  if (body && body->ensureBody()) {
    def.body = body->handle();
    def.pose = poseInBody(body->gameObject());
    body_ = body;
  } else {
    def.pose = worldPose();
    body_ = nullptr;
  }
  try {
    // If the world rejects the definition, collider_ keeps its empty handle, and later calls to
    // shapeChanged() and release() return early.
    collider_ = system_->world().createCollider(def);
  } catch (const std::invalid_argument& e) {
    spdlog::error("{}: {}: {}", gameObject().path(), className(), e.what());
    return;
  }
  system_->add(*this);
  // Watches only colliders that may move. moved_ survives release(), so a static collider that has
  // once moved is watched again after a rebuild.
  if (body_ || moved_) system_->watch(*this);
  // A changed field can rebuild a disabled collider, which must not start touching things.
  if (!isActiveAndEnabled()) system_->world().setColliderEnabled(collider_, false);
  lastPose_ = def.pose;
  rememberTransform();
}

void Collider::release() {
  if (!system_ || !system_->world().alive(collider_)) return;
  system_->remove(*this);
  system_->world().destroyCollider(collider_);
  collider_ = {};
  body_ = nullptr;
}

// Sees only the object's own local transform and its parent pointer. A parent that moves changes
// neither, which is what fullCheck is for.
bool Collider::ownTransformMoved() const {
  const GameObject& o = gameObject();
  return o.localPosition() != lastLocalPosition_ || o.localRotation() != lastLocalRotation_ ||
         o.localScale() != lastScale_ || o.parent() != lastParent_;
}

void Collider::rememberTransform() {
  const GameObject& o = gameObject();
  lastLocalPosition_ = o.localPosition();
  lastLocalRotation_ = o.localRotation();
  lastScale_ = o.localScale();
  lastParent_ = o.parent();
}

namespace {

bool samePose(const physics::Pose& a, const physics::Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

void Collider::followObject(bool fullCheck) {
  if (!system_ || !isActiveAndEnabled()) return;
  const GameObject& o = gameObject();
  if (RigidBody* body = body_.get()) {
    // A collider on the body's own object moves with it (a new scale needs a
    // new shape); one on a child may move within it.
    if (&body->gameObject() == &o) {
      if (o.localScale() != lastScale_) refresh();
      return;
    }
    if (!fullCheck && !ownTransformMoved()) return;
    const physics::Pose pose = poseInBody(body->gameObject());
    if (!samePose(pose, lastPose_)) system_->world().setColliderPose(collider_, pose);
    lastPose_ = pose;
    rememberTransform();
    return;
  }
  if (!fullCheck && !ownTransformMoved()) return;
  if (o.localScale() != lastScale_ || o.parent() != lastParent_) {
    // Set before the rebuild, because build() reads it to decide whether to watch the new
    // collider.
    moved_ = true;
    refresh();  // a new size, or perhaps a body to join now
    return;
  }
  const physics::Pose pose = worldPose();
  if (!samePose(pose, lastPose_)) {
    system_->world().setColliderPose(collider_, pose);
    // One that has moved may move again: watched every step from now on.
    if (!moved_) system_->watch(*this);
    moved_ = true;
  }
  lastPose_ = pose;
  rememberTransform();
}

}  // namespace busline
