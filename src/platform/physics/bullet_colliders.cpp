// Colliders: their shapes, where they live in Bullet (a child of their body's
// compound, or a collision object of their own) and enabling them.

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/collision_groups.h"
#include "platform/physics/value_checks.h"

namespace busline::physics {
namespace {

// Each overload returns the reason a shape is refused, or an empty string when it is fine. A
// capsule's height is not judged here, because ShapeMaker turns one that is too short into a ball.
struct ShapeCheck {
  std::string operator()(const BoxShape& s) const {
    return positive(s.halfExtents.x) && positive(s.halfExtents.y) && positive(s.halfExtents.z)
               ? std::string{}
               : "a box needs positive half extents";
  }
  std::string operator()(const SphereShape& s) const {
    return positive(s.radius) ? std::string{} : "a sphere needs a positive radius";
  }
  std::string operator()(const CapsuleShape& s) const {
    if (!positive(s.radius)) return "a capsule needs a positive radius";
    if (s.axis < 0 || s.axis > 2) return "a capsule's axis is 0 (x), 1 (y) or 2 (z)";
    return {};
  }
  std::string operator()(const MeshShape& s) const {
    if (s.indices.empty() || s.indices.size() % 3 != 0) return "a mesh needs whole triangles (3 indices each)";
    // ShapeMaker reads the vertices through these indices without a bounds test, so each index
    // must be below the vertex count: with 4 vertices, 3 passes and 4 is refused.
    for (std::uint32_t i : s.indices) {
      if (i >= s.vertices.size()) return "a mesh index points past its vertices";
    }
    return {};
  }
};

// Returns the first problem found, or an empty string. Generation 0 means the collider asks for no
// body; any other id must still name a living one. A mesh is accepted without a body, on a
// kinematic body, or as a trigger.
std::string validateColliderDef(const PhysicsWorld::Impl& impl, const ColliderDef& def) {
  if (std::string problem = std::visit(ShapeCheck{}, def.shape); !problem.empty()) return problem;
  if (def.body.generation != 0) {
    const BodyData* b = impl.body(def.body);
    if (!b) return "the collider's body no longer exists";
    if (std::holds_alternative<MeshShape>(def.shape) && !b->kinematic && !def.trigger) {
      return "a mesh cannot move with a dynamic body; use boxes, spheres or capsules";
    }
  }
  return {};
}

// Fills in the collider's Bullet shape and its volume in m³. It relies on ShapeCheck having passed
// the same shape.
struct ShapeMaker {
  ColliderData& c;

  void operator()(const BoxShape& s) const {
    c.shape = std::make_unique<btBoxShape>(toBt(s.halfExtents));
    // The 8 comes from doubling three half extents: 0.5, 1 and 2 give 8 m³, the same as a box of 1
    // by 2 by 4.
    c.volume = 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
  }
  void operator()(const SphereShape& s) const {
    c.shape = std::make_unique<btSphereShape>(s.radius);
    c.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * s.radius * s.radius * s.radius;
  }
  void operator()(const CapsuleShape& s) const {
    // Bullet's height is the straight part between the two half balls.
    const float straight = std::max(0.0f, s.height - 2.0f * s.radius);
    if (s.axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(s.radius, straight);
    if (s.axis == 1) c.shape = std::make_unique<btCapsuleShape>(s.radius, straight);
    if (s.axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(s.radius, straight);
    const float r2 = s.radius * s.radius;
    // A cylinder plus two half balls. Radius 0.5 and height 2 leave a straight part of 1 and about
    // 1.31 m³; at height 0.8 the straight part is clamped to 0 and the ball's 0.52 m³ remains.
    c.volume = std::numbers::pi_v<float> * r2 * (straight + 4.0f / 3.0f * s.radius);
  }
  void operator()(const MeshShape& s) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
      mesh->addTriangle(toBt(s.vertices[s.indices[i]]), toBt(s.vertices[s.indices[i + 1]]),
                        toBt(s.vertices[s.indices[i + 2]]));
    }
    c.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // Bullet's mesh shape only points at the triangles and does not own them, so the collider
    // keeps them for as long as the shape lives. Moving the pointer leaves their address
    // unchanged.
    c.mesh = std::move(mesh);
    c.volume = 0.0f;
  }
};

}  // namespace

// With the collider at height 1 and the centre of mass at 0.5, the child sits at 0.5.
btTransform PhysicsWorld::Impl::childTransform(const BodyData& b, const ColliderData& c) const {
  // Compound children sit about the centre of mass, not the body's origin.
  return btTransform(toBt(c.pose.rotation), toBt(c.pose.position - b.centerOfMass));
}

void PhysicsWorld::Impl::makeColliderObject(ColliderId id, ColliderData& c, const BodyData* b) {
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *c.object;
  object.setCollisionShape(c.shape.get());
  // The way back from a Bullet object to its collider: addColliderObject and unfileStatic turn
  // this index into an id again.
  object.setUserIndex(static_cast<int>(id.index));
  object.setUserIndex2(kColliderObject);
  // A negative value marks a collider without a body, which MovingObjectsWorld::sleepsForGood
  // tests for.
  object.setUserIndex3(b ? static_cast<int>(c.body.index) : -1);
  if (c.trigger) object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // A trigger carried by a body would otherwise overlap that same body all the time.
  if (b) object.setIgnoreCollisionCheck(b->rigid.get(), true);
  // Without a body the pose is already a world pose. With one, placeCollider works out the
  // transform from the body.
  if (!b) object.setWorldTransform(toBt(c.pose));
}

void PhysicsWorld::Impl::addColliderObject(ColliderData& c) {
  btCollisionObject& object = *c.object;
  if (c.trigger) {
    // Triggers stay awake so that one enabled around a sleeping body still sees it.
    object.forceActivationState(ACTIVE_TAG);
    if (c.body) {
      world->addCollisionObject(&object, groups::kBodyTrigger, groups::kBodyTriggerMask);
    } else {
      world->addCollisionObject(&object, groups::kTrigger, groups::kTriggerMask);
    }
  } else if (c.body) {
    // A sleeping static collider's bounds are not recomputed each step.
    object.forceActivationState(ISLAND_SLEEPING);
    world->addCollisionObject(&object, groups::kStatic, groups::kStaticMask);
    world->updateSingleAabb(&object);
  } else {
    // This may leave the collider parked outside Bullet, until a mover or a query wakes one of its
    // cells.
    fileStatic(colliders.idAt(static_cast<std::uint32_t>(object.getUserIndex())), c);
  }
  // Says that the collider is placed, not that Bullet holds it: a parked static one counts as
  // well.
  c.inWorld = true;
}

// Does nothing for a disabled or already placed collider, so a static one is not filed twice in
// its cells.
void PhysicsWorld::Impl::placeCollider(ColliderId id, ColliderData& c) {
  if (!c.enabled || c.inWorld) return;
  BodyData* b = body(c.body);
  if (b && !c.trigger) {
    // A solid on a body has no collision object of its own. It is part of the body's compound, so
    // the whole shape is made again.
    rebuildBodyShape(*b);
    return;
  }
  if (b && !b->enabled) return;
  if (!c.object) makeColliderObject(id, c, b);
  // Worked out at each placing, since the object is kept while disabled and the body may have
  // moved meanwhile.
  if (b) c.object->setWorldTransform(b->rigid->getWorldTransform() * childTransform(*b, c));
  addColliderObject(c);
}

void PhysicsWorld::Impl::unplaceCollider(ColliderData& c) {
  if (!c.inWorld) return;
  c.inWorld = false;
  // A static collider may be parked, and then Bullet has nothing to remove. unfileStatic checks
  // that and also takes the id out of its cells.
  if (c.object && !c.trigger && !c.body) {
    unfileStatic(c);
  } else if (c.object) {
    world->removeCollisionObject(c.object.get());
  } else if (BodyData* b = body(c.body)) {
    rebuildBodyShape(*b);
  }
}

// --- PhysicsWorld: colliders ---------------------------------------------------------

ColliderId PhysicsWorld::createCollider(const ColliderDef& def) {
  if (std::string problem = validateColliderDef(*impl_, def); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  ColliderData data;
  std::visit(ShapeMaker{data}, def.shape);
  data.serial = impl_->nextSerial++;
  // An id that names no body becomes the empty id, so later tests of c.body and lookups through it
  // agree.
  data.body = impl_->body(def.body) ? def.body : BodyId{};
  data.pose = def.pose;
  data.trigger = def.trigger;
  data.userData = def.userData;
  const ColliderId id = impl_->colliders.add(std::move(data));
  ColliderData& c = impl_->colliders.at(id);
  // The index is known only once the collider has been added, so the shape is marked here and not
  // in ShapeMaker.
  c.shape->setUserIndex(static_cast<int>(id.index));
  if (BodyData* b = impl_->body(c.body)) {
    b->colliders.push_back(id);
  } else {
    impl_->makeColliderObject(id, c, nullptr);
    c.object->setFriction(def.friction);
    c.object->setRestitution(def.restitution);
  }
  impl_->placeCollider(id, c);
  return id;
}

void PhysicsWorld::destroyCollider(ColliderId id) {
  ColliderData* c = impl_->collider(id);
  if (!c) return;
  impl_->tracker.forget(c->serial);
  // Cleared before unplacing, so that a rebuild of the body's shape finds this collider disabled
  // while it is still on the body's list.
  c->enabled = false;
  impl_->unplaceCollider(*c);
  if (BodyData* b = impl_->body(c->body)) std::erase(b->colliders, id);
  // Comes last: unplacing still needs the collider's object, and unfileStatic looks up its id by
  // index.
  impl_->colliders.remove(id);
}

bool PhysicsWorld::alive(ColliderId id) const { return impl_->collider(id) != nullptr; }

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
  ColliderData* c = impl_->collider(id);
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  if (enabled) {
    impl_->placeCollider(id, *c);
  } else {
    // Its pairs end here, with no exit report.
    impl_->tracker.forget(c->serial);
    impl_->unplaceCollider(*c);
  }
}

bool PhysicsWorld::colliderEnabled(ColliderId id) const {
  const ColliderData* c = impl_->collider(id);
  return c && c->enabled;
}

// The pose is relative to the body's origin for a collider on a body, and in the world otherwise.
// One that is not placed just keeps the new pose for when it is enabled.
void PhysicsWorld::setColliderPose(ColliderId id, const Pose& pose) {
  ColliderData* c = impl_->collider(id);
  if (!c) return;
  c->pose = pose;
  BodyData* b = impl_->body(c->body);
  if (b && !c->trigger) {
    if (c->inWorld) impl_->rebuildBodyShape(*b);
    return;
  }
  if (b) return;  // a body's trigger follows it before each step
  // Must come before moveStatic, which reads the new bounds from this transform to tell whether
  // the collider has left its cells.
  c->object->setWorldTransform(toBt(pose));
  if (!c->inWorld) return;
  if (c->trigger) {
    impl_->world->updateSingleAabb(c->object.get());
  } else {
    impl_->moveStatic(id, *c);
  }
}

Pose PhysicsWorld::colliderPose(ColliderId id) const {
  const ColliderData* c = impl_->collider(id);
  return c ? c->pose : Pose{};
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  const ColliderData* c = impl_->collider(id);
  return c ? c->body : BodyId{};
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const ColliderData* c = impl_->collider(id);
  return c && c->trigger;
}

// Gives 0 for a collider that no longer exists, which looks the same as one created with 0.
std::uint64_t PhysicsWorld::userData(ColliderId id) const {
  const ColliderData* c = impl_->collider(id);
  return c ? c->userData : 0;
}

}  // namespace busline::physics
