/*
 * Ties a game object to a body in the physics world, with the settings held in fields and the
 * velocities only in the world. ensureBody() makes the body from the fields; until then setters
 * just store, and afterwards most also pass the value on. Around each world step syncIntoWorld()
 * hands over moves made by game code and syncOutOfWorld() writes the simulated pose back. Both
 * share the last synced pose, which tells a game move from one physics made.
 */
#include "platform/physics/rigid_body.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/physics_system.h"

namespace busline {

void RigidBody::describe(ClassBuilder<RigidBody>& c) {
  c.property<float>("mass", &RigidBody::mass, &RigidBody::setMass)
      .property<float>("drag", &RigidBody::drag, &RigidBody::setDrag)
      .property<float>("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag)
      .property<bool>("useGravity", &RigidBody::useGravity, &RigidBody::setUseGravity)
      .property<bool>("isKinematic", &RigidBody::isKinematic, &RigidBody::setIsKinematic)
      .property<Vec3>("centerOfMass", &RigidBody::centerOfMass, &RigidBody::setCenterOfMass)
      .property<Vec3>("velocity", &RigidBody::velocity, &RigidBody::setVelocity)
      .property<Vec3>("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity)
      .method("WakeUp", &RigidBody::wakeUp);
}

// Can be called repeatedly: a live body returns at once, so awake() and onEnable() may both call
// it in either order. Without the physics module it returns false and the component stays inert.
bool RigidBody::ensureBody() {
  if (system_ && system_->world().alive(body_)) return true;
  if (!system_) system_ = PhysicsSystem::of(engine());
  if (!system_) return false;
  physics::BodyDef def;
  def.pose = physics::Pose{gameObject().position(), gameObject().rotation()};
  def.mass = mass_;
  def.drag = drag_;
  def.angularDrag = angularDrag_;
  def.useGravity = useGravity_;
  def.kinematic = isKinematic_;
  def.centerOfMass = centerOfMass_;
  body_ = system_->world().createBody(def);
  // The body starts at the object's pose, so the next sync must not see a move.
  rememberSyncedPose();
  system_->add(*this);
  // Colliders made before this body (static until now) join it.
  system_->rehomeColliders(gameObject());
  return true;
}

void RigidBody::awake() { ensureBody(); }

void RigidBody::onEnable() {
  if (!ensureBody()) return;
  physics::PhysicsWorld& world = system_->world();
  if (world.bodyEnabled(body_)) return;
  // Back from hidden: where the object is now, from rest.
  world.setBodyEnabled(body_, true);
  // setPose rather than movePose, even for a kinematic body, so that it doesn't sweep from its old
  // place and push what lies between.
  world.setPose(body_, physics::Pose{gameObject().position(), gameObject().rotation()});
  world.setVelocity(body_, Vec3(0.0f));
  world.setAngularVelocity(body_, Vec3(0.0f));
  rememberSyncedPose();
}

void RigidBody::onDisable() {
  if (system_) system_->world().setBodyEnabled(body_, false);
}

void RigidBody::onDestroy() {
  if (!system_) return;
  system_->remove(*this);
  system_->world().destroyBody(body_);
  // An empty handle reads as absent, so later calls through it do nothing although system_ stays
  // set.
  body_ = {};
  // Its colliders now belong to the next body up, or stand alone.
  if (!gameObject().isPendingDestroy()) system_->rehomeColliders(gameObject());
}

void RigidBody::setMass(float kg) {
  // Written as a negation so that NaN is refused along with zero and negative masses.
  if (!(kg > 0.0f)) {
    spdlog::warn("{}: RigidBody.mass must be more than 0 kg, not {}; kept {}", gameObject().path(), kg, mass_);
    return;
  }
  mass_ = kg;
  if (system_) system_->world().setMass(body_, kg);
}

void RigidBody::setDrag(float drag) {
  // Negative drag would speed the body up, so it becomes 0; with 0 as the first argument, NaN does
  // too.
  drag_ = std::max(0.0f, drag);
  if (system_) system_->world().setDrag(body_, drag_);
}

void RigidBody::setAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (system_) system_->world().setAngularDrag(body_, angularDrag_);
}

void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  if (system_) system_->world().setUseGravity(body_, use);
}

// The pending move is synced while isKinematic_ still has its old value, so a dynamic body jumps
// and a kinematic one sweeps, as it would have without the switch. Before the body exists only the
// field changes, and ensureBody() reads it.
void RigidBody::setIsKinematic(bool kinematic) {
  if (system_ && system_->world().alive(body_) && kinematic != isKinematic_) {
    // Whatever game code did to the transform this step counts first.
    syncIntoWorld();
    system_->world().setKinematic(body_, kinematic);
  }
  isKinematic_ = kinematic;
}

// Without physics this reads zero, and setVelocity() drops its value instead of keeping it for
// later.
Vec3 RigidBody::velocity() const { return system_ ? system_->world().velocity(body_) : Vec3(0.0f); }

void RigidBody::setVelocity(Vec3 velocity) {
  if (system_) system_->world().setVelocity(body_, velocity);
}

Vec3 RigidBody::angularVelocity() const { return system_ ? system_->world().angularVelocity(body_) : Vec3(0.0f); }

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
  if (system_) system_->world().setAngularVelocity(body_, angularVelocity);
}

namespace {

physics::ForceMode backendMode(ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: return physics::ForceMode::Force;
    case ForceMode::Acceleration: return physics::ForceMode::Acceleration;
    case ForceMode::Impulse: return physics::ForceMode::Impulse;
    case ForceMode::VelocityChange: return physics::ForceMode::VelocityChange;
  }
  return physics::ForceMode::Force;
}

}  // namespace

// A force given before the body exists is lost, not queued.
void RigidBody::applyForce(Vec3 force, ForceMode mode, bool local, bool torque) {
  if (!system_) return;
  const physics::Space space = local ? physics::Space::Local : physics::Space::World;
  if (torque) {
    system_->world().addTorque(body_, force, backendMode(mode), space);
  } else {
    system_->world().addForce(body_, force, backendMode(mode), space);
  }
}

void RigidBody::addForce(Vec3 force, ForceMode mode) { applyForce(force, mode, false, false); }
void RigidBody::addRelativeForce(Vec3 force, ForceMode mode) { applyForce(force, mode, true, false); }
void RigidBody::addTorque(Vec3 torque, ForceMode mode) { applyForce(torque, mode, false, true); }
void RigidBody::addRelativeTorque(Vec3 torque, ForceMode mode) { applyForce(torque, mode, true, true); }

// Only the transform changes here; the body follows at the next syncIntoWorld(). Of several calls
// before that, the last one counts.
void RigidBody::movePosition(Vec3 position) { gameObject().setPosition(position); }
void RigidBody::moveRotation(Quat rotation) { gameObject().setRotation(rotation); }

bool RigidBody::isSleeping() const { return system_ && system_->world().isSleeping(body_); }

void RigidBody::wakeUp() {
  // A zero impulse touches the body without changing its velocity.
  if (system_ && !isKinematic_) system_->world().addForce(body_, Vec3(0.0f), physics::ForceMode::Impulse);
}

void RigidBody::rememberSyncedPose() {
  syncedPosition_ = gameObject().position();
  syncedRotation_ = gameObject().rotation();
}

void RigidBody::syncIntoWorld() {
  if (!system_ || !isActiveAndEnabled()) return;
  const Vec3 position = gameObject().position();
  const Quat rotation = gameObject().rotation();
  // Exact comparison works because the synced pose was read from the same getters. If physics
  // drops a body to y = 4.9, that value is remembered and the next step sees no move; if game code
  // then sets y = 6, the body is sent there.
  if (position == syncedPosition_ && rotation == syncedRotation_) return;
  const physics::Pose pose{position, rotation};
  if (isKinematic_) {
    system_->world().movePose(body_, pose);
  } else {
    system_->world().setPose(body_, pose);
  }
  syncedPosition_ = position;
  syncedRotation_ = rotation;
}

void RigidBody::syncOutOfWorld() {
  if (!system_ || isKinematic_ || !isActiveAndEnabled()) return;
  physics::PhysicsWorld& world = system_->world();
  // A sleeping body hasn't moved, so its object's transform is left alone.
  if (world.isSleeping(body_)) return;
  const physics::Pose pose = world.pose(body_);
  gameObject().setPosition(pose.position);
  gameObject().setRotation(pose.rotation);
  // Read back: the object may round what it was given through its parent.
  rememberSyncedPose();
}

}  // namespace busline
