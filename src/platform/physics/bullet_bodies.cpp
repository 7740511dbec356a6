// Rigid bodies: creation, mass and inertia, the kinematic switch, poses,
// velocities and forces.

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/body_inertia.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collision_groups.h"

namespace busline::physics {
namespace {

// Below these a body may fall asleep (m/s, rad/s). Bullet's own 0.8 m/s would
// put a slowly sliding body to sleep mid-slide.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Returns what is wrong with the definition, or an empty string when it can be used.
std::string validateBodyDef(const BodyDef& def) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(def.mass > 0.0f) || !std::isfinite(def.mass)) return "mass must be a positive number of kg";
  if (!(def.drag >= 0.0f)) return "drag must be 0 or more";
  if (!(def.angularDrag >= 0.0f)) return "angularDrag must be 0 or more";
  return {};
}

// Leaves BodyData's mass and inertia alone; becomeDynamic puts them back from there.
void setKinematicFlags(btRigidBody& rigid) {
  rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  // Zero mass means infinite mass to Bullet, so no force or contact pushes the body. It also sets
  // Bullet's static flag, which is why becomeDynamic clears both flags.
  rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
  rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.clearForces();
  // Kinematic bodies fall asleep otherwise and stop following their motion state.
  rigid.forceActivationState(DISABLE_DEACTIVATION);
}

}  // namespace

// Bullet places a body by its centre of mass, the game by its origin. With the centre at (0, 1,
// 0), an unturned body at (5, 0, 0) is at (5, 1, 0) for Bullet. originPose goes the other way.
btTransform PhysicsWorld::Impl::bodyTransform(const BodyData& b, const Pose& origin) const {
  return btTransform(toBt(origin.rotation), toBt(origin.position + origin.rotation * b.centerOfMass));
}

Pose PhysicsWorld::Impl::originPose(const BodyData& b) const {
  btTransform t = b.rigid->getWorldTransform();
  // A kinematic body's newest pose is the one it was last told to move to.
  if (b.kinematic) b.motion->getWorldTransform(t);
  Pose pose = toPose(t);
  pose.position -= pose.rotation * b.centerOfMass;
  return pose;
}

// Does nothing for a disabled body or one already in the world, so callers need not check. The
// kinematic flag picks the collision group, so it must be right before this call.
void PhysicsWorld::Impl::addBodyToWorld(BodyData& b) {
  if (b.inWorld || !b.enabled) return;
  if (b.kinematic) {
    world->addRigidBody(b.rigid.get(), groups::kKinematic, groups::kKinematicMask);
  } else {
    world->addRigidBody(b.rigid.get(), groups::kDynamic, groups::kDynamicMask);
    // Has to follow addRigidBody, which may set the world's own gravity on the body.
    b.rigid->setGravity(b.useGravity ? toBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
  }
  b.inWorld = true;
}

void PhysicsWorld::Impl::removeBodyFromWorld(BodyData& b) {
  if (!b.inWorld) return;
  world->removeRigidBody(b.rigid.get());
  b.inWorld = false;
}

// Works out the inertia again from the solid, enabled colliders. It must run after a change to the
// mass, the centre of mass or the colliders.
void PhysicsWorld::Impl::updateMassProperties(BodyData& b) {
  std::vector<InertiaPart> parts;
  for (ColliderId cid : b.colliders) {
    const ColliderData* c = collider(cid);
    // Meshes have no inertia of their own (only kinematic bodies carry them).
    if (!c || c->trigger || !c->enabled || c->shape->isConcave()) continue;
    btVector3 unitInertia;
    // Asked for 1 kg, because bodyInertia multiplies by each part's share of the mass.
    c->shape->calculateLocalInertia(1.0f, unitInertia);
    parts.push_back(InertiaPart{c->volume, toGlm(unitInertia), c->pose.position - b.centerOfMass, c->pose.rotation});
  }
  b.inertia = toBt(bodyInertia(b.mass, parts));
  // A kinematic body keeps zero mass in Bullet; the stored inertia waits for becomeDynamic.
  if (b.kinematic) return;
  b.rigid->setMassProps(b.mass, b.inertia);
  // Bullet keeps a separate inertia in world axes, which would stay stale until it is next
  // updated.
  b.rigid->updateInertiaTensor();
}

// Fills the compound shape again from the collider list. The body leaves the world meanwhile, so
// Bullet drops the pairs and contacts made with the old child shapes.
void PhysicsWorld::Impl::rebuildBodyShape(BodyData& b) {
  const bool wasInWorld = b.inWorld;
  removeBodyFromWorld(b);
  btCompoundShape& compound = *b.compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  for (ColliderId cid : b.colliders) {
    ColliderData* c = collider(cid);
    // Triggers are not part of the compound; they have collision objects of their own, moved by
    // followBodyTriggers.
    if (!c || c->trigger) continue;
    // For a solid collider this means being in the compound, even while the body itself is out of
    // the world.
    c->inWorld = c->enabled;
    if (c->enabled) compound.addChildShape(childTransform(b, *c), c->shape.get());
  }
  updateMassProperties(b);
  if (wasInWorld) addBodyToWorld(b);
}

// The kinematic switch takes the body out of the world and back: changing
// its flags in place leaves it with the wrong filters or never integrated.
void PhysicsWorld::Impl::becomeKinematic(BodyData& b) {
  const bool wasInWorld = b.inWorld;
  removeBodyFromWorld(b);
  setKinematicFlags(*b.rigid);
  b.kinematic = true;
  // From now on the pose is read from the motion state, so it must start where the body is or the
  // body would jump to an older place.
  b.motion->setWorldTransform(b.rigid->getWorldTransform());
  // With both transforms equal, Bullet sees no movement and so no velocity from the switch.
  b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
  if (wasInWorld) addBodyToWorld(b);
  syncVehicleOfBody(b);
}

void PhysicsWorld::Impl::becomeDynamic(BodyData& b) {
  const bool wasInWorld = b.inWorld;
  removeBodyFromWorld(b);
  btRigidBody& rigid = *b.rigid;
  // The motion state holds where the body was last moved to.
  rigid.setCollisionFlags(rigid.getCollisionFlags() &
                          ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
  btTransform where;
  b.motion->getWorldTransform(where);
  rigid.setCenterOfMassTransform(where);
  // Must come before addBodyToWorld, which chooses the group and sets gravity by this flag.
  b.kinematic = false;
  // Restores the mass and inertia that setKinematicFlags zeroed in Bullet.
  rigid.setMassProps(b.mass, b.inertia);
  rigid.updateInertiaTensor();
  // The body starts at rest, even if it was being moved until now.
  rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  if (wasInWorld) addBodyToWorld(b);
  // It has to be forced: setActivationState does not leave DISABLE_DEACTIVATION, which the
  // kinematic state had set.
  rigid.forceActivationState(b.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  syncVehicleOfBody(b);
}

void PhysicsWorld::Impl::forgetBodyContacts(const BodyData& b) {
  for (ColliderId cid : b.colliders) {
    if (const ColliderData* c = collider(cid)) tracker.forget(c->serial);
  }
}

// Moves trigger objects along with their bodies, since Bullet only carries the shapes in the
// compound.
void PhysicsWorld::Impl::followBodyTriggers() {
  bodies.forEach([this](BodyId, BodyData& b) {
    if (!b.inWorld) return;
    for (ColliderId cid : b.colliders) {
      ColliderData* c = collider(cid);
      if (!c || !c->trigger || !c->inWorld) continue;
      btTransform at = b.rigid->getWorldTransform();
      // Uses the pose last asked for, as originPose does, so the triggers agree with the pose the
      // game reads.
      if (b.kinematic) b.motion->getWorldTransform(at);
      c->object->setWorldTransform(at * childTransform(b, *c));
    }
  });
}

// --- PhysicsWorld: bodies --------------------------------------------------------

BodyId PhysicsWorld::createBody(const BodyDef& def) {
  // Throws before anything is made, so a bad definition leaves the world unchanged.
  if (std::string problem = validateBodyDef(def); !problem.empty()) throw std::invalid_argument(problem);
  BodyData data;
  data.mass = def.mass;
  data.drag = def.drag;
  data.angularDrag = def.angularDrag;
  data.useGravity = def.useGravity;
  data.canSleep = def.canSleep;
  data.centerOfMass = def.centerOfMass;
  // There are no colliders yet, so this is the inertia of the default ball until
  // updateMassProperties runs.
  data.inertia = toBt(bodyInertia(def.mass, {}));
  data.compound = std::make_unique<btCompoundShape>();
  // The rigid body takes its starting pose from the motion state and keeps plain pointers to it
  // and to the compound. Both live on the heap, so the pointers hold when `data` is moved into the
  // store.
  data.motion = std::make_unique<btDefaultMotionState>(impl_->bodyTransform(data, def.pose));
  btRigidBody::btRigidBodyConstructionInfo info(def.mass, data.motion.get(), data.compound.get(), data.inertia);
  info.m_friction = def.friction;
  info.m_restitution = def.restitution;
  // Drag is ours (v / (1 + d dt) after the step), not Bullet's damping.
  info.m_linearDamping = 0.0f;
  info.m_angularDamping = 0.0f;
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  data.rigid = std::make_unique<btRigidBody>(info);
  // Keeps Bullet from giving the body world gravity when it is added.
  if (!def.useGravity) data.rigid->setFlags(data.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (!def.canSleep) data.rigid->setActivationState(DISABLE_DEACTIVATION);
  if (def.kinematic) {
    setKinematicFlags(*data.rigid);
    data.kinematic = true;
  }
  const BodyId id = impl_->bodies.add(std::move(data));
  BodyData& b = impl_->bodies.at(id);
  // The index and the kind let code that gets only a Bullet object find the body it belongs to.
  b.rigid->setUserIndex(static_cast<int>(id.index));
  b.rigid->setUserIndex2(kBodyObject);
  b.rigid->setUserIndex3(static_cast<int>(id.index));
  impl_->addBodyToWorld(b);
  return id;
}

// Removes the body but keeps its colliders. An unknown or already destroyed id is ignored.
void PhysicsWorld::destroyBody(BodyId id) {
  BodyData* b = impl_->body(id);
  if (!b) return;
  // The vehicle goes first, while the body it belongs to still exists.
  destroyVehicle(b->vehicle);
  impl_->forgetBodyContacts(*b);
  impl_->removeBodyFromWorld(*b);
  // Its colliders stay where they are, now static.
  const btTransform at = b->rigid->getWorldTransform();
  for (ColliderId cid : b->colliders) {
    ColliderData* c = impl_->collider(cid);
    if (!c) continue;
    // Only colliders with an object of their own are taken out here; solid ones left the world
    // with the compound.
    if (c->object && c->inWorld) impl_->world->removeCollisionObject(c->object.get());
    c->inWorld = false;
    // The pose was relative to the body and becomes a world pose. It is worked out before the link
    // to the body is cleared.
    c->pose = toPose(at * impl_->childTransform(*b, *c));
    c->body = {};
    impl_->makeColliderObject(cid, *c, nullptr);
    impl_->placeCollider(cid, *c);
  }
  // Comes last, because `b` and its collider list are in use until here.
  impl_->bodies.remove(id);
}

bool PhysicsWorld::alive(BodyId id) const { return impl_->body(id) != nullptr; }

Pose PhysicsWorld::pose(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? impl_->originPose(*b) : Pose{};
}

// Jumps the body to a pose and keeps its velocities; movePose is the way to carry a kinematic body
// there.
void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
  BodyData* b = impl_->body(id);
  if (!b) return;
  const btTransform t = impl_->bodyTransform(*b, pose);
  btRigidBody& rigid = *b->rigid;
  // Moving the interpolation transform too makes it a jump: Bullet sees no
  // kinematic velocity from it.
  rigid.setCenterOfMassTransform(t);
  rigid.setInterpolationWorldTransform(t);
  b->motion->setWorldTransform(t);
  if (b->inWorld) {
    // Lets queries made before the next step find the body at its new place.
    impl_->world->updateSingleAabb(&rigid);
    // A sleeping body would otherwise stay where it was put, even in mid-air.
    if (!b->kinematic) rigid.activate(true);
  }
}

// For a kinematic body only the target is stored here; pose() reports it at once, though Bullet
// moves the body in the step. A dynamic body has no such target and jumps.
void PhysicsWorld::movePose(BodyId id, const Pose& pose) {
  BodyData* b = impl_->body(id);
  if (!b) return;
  if (!b->kinematic) {
    setPose(id, pose);
    return;
  }
  // Bullet derives the velocity from the last pose to this one during the step.
  b->motion->setWorldTransform(impl_->bodyTransform(*b, pose));
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? toGlm(b->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(BodyId id, glm::vec3 velocity) {
  BodyData* b = impl_->body(id);
  // A kinematic body's velocity comes from its moves, so a value set here is ignored.
  if (!b || b->kinematic) return;
  b->rigid->setLinearVelocity(toBt(velocity));
  b->rigid->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? toGlm(b->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId id, glm::vec3 angularVelocity) {
  BodyData* b = impl_->body(id);
  if (!b || b->kinematic) return;
  b->rigid->setAngularVelocity(toBt(angularVelocity));
  b->rigid->activate(true);
}

namespace {

// Only turns the vector; its length stays the same.
btVector3 inWorldAxes(const btRigidBody& rigid, glm::vec3 v, Space space) {
  return space == Space::Local ? quatRotate(rigid.getOrientation(), toBt(v)) : toBt(v);
}

}  // namespace

// Acts at the centre of mass, so it never turns the body. Force and Acceleration gather until the
// step and work over its time; Impulse and VelocityChange alter the velocity at once.
void PhysicsWorld::addForce(BodyId id, glm::vec3 force, ForceMode mode, Space space) {
  BodyData* b = impl_->body(id);
  if (!b || b->kinematic) return;
  btRigidBody& rigid = *b->rigid;
  const btVector3 f = inWorldAxes(rigid, force, space);
  // An impulse on a sleeping body is lost.
  rigid.activate(true);
  switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(f); break;
    // Cancels the mass: an acceleration of 2 on 1000 kg becomes 2000 N.
    case ForceMode::Acceleration: rigid.applyCentralForce(f * b->mass); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + f); break;
  }
}

void PhysicsWorld::addTorque(BodyId id, glm::vec3 torque, ForceMode mode, Space space) {
  BodyData* b = impl_->body(id);
  if (!b || b->kinematic) return;
  btRigidBody& rigid = *b->rigid;
  const btVector3 t = inWorldAxes(rigid, torque, space);
  rigid.activate(true);
  switch (mode) {
    case ForceMode::Force: rigid.applyTorque(t); break;
    // Torque is inertia times angular acceleration. Bullet keeps the inverse of the inertia in
    // world axes, so it is inverted back.
    case ForceMode::Acceleration: rigid.applyTorque(rigid.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: rigid.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rigid.setAngularVelocity(rigid.getAngularVelocity() + t); break;
  }
}

float PhysicsWorld::mass(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? b->mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
  BodyData* b = impl_->body(id);
  // Unlike createBody, which throws, a mass that cannot be used is ignored and the old one stays.
  if (!b || !(mass > 0.0f) || !std::isfinite(mass)) return;
  b->mass = mass;
  // The inertia grows with the mass. On a kinematic body the new values are only stored until it
  // becomes dynamic.
  impl_->updateMassProperties(*b);
}

float PhysicsWorld::drag(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? b->drag : 0.0f;
}

void PhysicsWorld::setDrag(BodyId id, float drag) {
  // Negative values become 0. So does NaN, because std::max returns its first argument when the
  // comparison fails.
  if (BodyData* b = impl_->body(id)) b->drag = std::max(0.0f, drag);
}

float PhysicsWorld::angularDrag(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b ? b->angularDrag : 0.0f;
}

void PhysicsWorld::setAngularDrag(BodyId id, float angularDrag) {
  if (BodyData* b = impl_->body(id)) b->angularDrag = std::max(0.0f, angularDrag);
}

bool PhysicsWorld::useGravity(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b && b->useGravity;
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
  BodyData* b = impl_->body(id);
  if (!b || b->useGravity == useGravity) return;
  b->useGravity = useGravity;
  btRigidBody& rigid = *b->rigid;
  if (useGravity) {
    // Keeps the flag in step with the setting, so that adding the body again later does not bring
    // back the wrong gravity.
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  // The setting is kept, and addBodyToWorld applies it when the body comes back as a dynamic one.
  if (b->kinematic) return;
  rigid.setGravity(useGravity ? toBt(impl_->gravity) : btVector3(0.0f, 0.0f, 0.0f));
  // A sleeping body would not start to fall until something touched it.
  rigid.activate(true);
}

bool PhysicsWorld::isKinematic(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b && b->kinematic;
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
  BodyData* b = impl_->body(id);
  if (!b || b->kinematic == kinematic) return;
  if (kinematic) {
    impl_->becomeKinematic(*b);
  } else {
    impl_->becomeDynamic(*b);
  }
}

bool PhysicsWorld::bodyEnabled(BodyId id) const {
  const BodyData* b = impl_->body(id);
  return b && b->enabled;
}

// Takes the body out of the simulation or puts it back, keeping its settings and colliders. Solid
// colliders go with the compound; triggers have to be handled one by one.
void PhysicsWorld::setBodyEnabled(BodyId id, bool enabled) {
  BodyData* b = impl_->body(id);
  if (!b || b->enabled == enabled) return;
  if (!enabled) {
    impl_->forgetBodyContacts(*b);
    for (ColliderId cid : b->colliders) {
      ColliderData* c = impl_->collider(cid);
      if (c && c->trigger) impl_->unplaceCollider(*c);
    }
    impl_->removeBodyFromWorld(*b);
    b->enabled = false;
  } else {
    // Set first, since addBodyToWorld turns disabled bodies away.
    b->enabled = true;
    impl_->addBodyToWorld(*b);
    for (ColliderId cid : b->colliders) {
      ColliderData* c = impl_->collider(cid);
      if (c && c->trigger) impl_->placeCollider(cid, *c);
    }
    if (!b->kinematic) b->rigid->activate(true);
  }
  impl_->syncVehicleOfBody(*b);
}

bool PhysicsWorld::isSleeping(BodyId id) const {
  const BodyData* b = impl_->body(id);
  // True only for a body that Bullet has put to sleep; kinematic ones and those with canSleep off
  // are kept awake.
  return b && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace busline::physics
