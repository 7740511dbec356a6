// The world itself: Bullet's setup, the fixed step, drag, the contact scan,
// gravity and rays.

#include "platform/physics/bullet_world.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_moving_world.h"
#include "platform/physics/collision_groups.h"
#include "platform/physics/exact_ray.h"

namespace busline::physics {
namespace {

// Two solid colliders count as touching up to this gap, so a body resting on
// the ground does not flicker in and out of contact (m).
constexpr float kTouchSlop = 0.005f;

// Bullet wants a plain function, so the Impl passed to setInternalTickCallback comes back through
// the world's user info.
void afterInternalTick(btDynamicsWorld* world, btScalar /*timeStep*/) {
  static_cast<PhysicsWorld::Impl*>(world->getWorldUserInfo())->afterInternalStep();
}

}  // namespace

// The world is built last from plain pointers to the other four. Members are destroyed in reverse
// order, so it also goes before the parts it uses; keep the declarations in that order.
PhysicsWorld::Impl::Impl()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<MovingObjectsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                  configuration.get())) {
  world->setGravity(toBt(gravity));
  world->setInternalTickCallback(afterInternalTick, this);
  // Static colliders sleep and are moved only through setColliderPose, which
  // updates their bounds itself.
  world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  // Take everything out of the world before the world goes.
  vehicles.forEach([this](VehicleId, VehicleData& v) {
    if (v.inWorld) world->removeAction(v.vehicle.get());
  });
  colliders.forEach([this](ColliderId, ColliderData& c) {
    // The pools are destroyed before the world, which would be left with pointers to freed
    // objects. Parked colliders are already out of Bullet and are skipped.
    if (c.object && c.inWorld && !c.parked) world->removeCollisionObject(c.object.get());
  });
  bodies.forEach([this](BodyId, BodyData& b) {
    if (b.inWorld) world->removeRigidBody(b.rigid.get());
  });
}

// Order matters: followMovers wakes static cells so their colliders are in Bullet for this step,
// triggers then catch up with their bodies, and the vehicles set their forces last. Events are
// cleared first, so they describe one step and stay readable until the next.
void PhysicsWorld::Impl::step() {
  events.clear();
  followMovers();
  followBodyTriggers();
  driveVehicles();
  // One internal step per call: with substeps, forces set before the call
  // would act on every substep.
  world->stepSimulation(kFixedStep, 0, kFixedStep);
  ++steps;
}

// Bullet calls this at the end of the internal step, after solving and moving the bodies. Drag
// comes first, so the contact velocities read by scanContacts already include it.
void PhysicsWorld::Impl::afterInternalStep() {
  applyDrag();
  scanContacts();
  tracker.finishStep(events);
}

void PhysicsWorld::Impl::applyDrag() {
  bodies.forEach([](BodyId, BodyData& b) {
    if (!b.inWorld || b.kinematic || (b.drag <= 0.0f && b.angularDrag <= 0.0f)) return;
    btRigidBody& rigid = *b.rigid;
    // Dividing slows a body without ever turning it round for a positive drag. If drag times the
    // step is 0.25, a speed of 10 becomes 8; at 3 it becomes 2.5, where multiplying by 1 - 3 would
    // reverse it.
    rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + b.drag * kFixedStep));
    rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + b.angularDrag * kFixedStep));
  });
}

// Leads from a Bullet object back to a handle. An object of its own carries the collider's slot
// directly; a body's compound needs the child index to pick the shape. Unmarked objects and
// indices out of range give an empty handle.
ColliderId PhysicsWorld::Impl::colliderOf(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex2() == kColliderObject) return colliders.idAt(object->getUserIndex());
  if (object->getUserIndex2() != kBodyObject) return {};
  const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return {};
  return colliders.idAt(compound->getChildShape(childIndex)->getUserIndex());
}

namespace {

// Velocity at a world point of whatever body carries the collider, m/s.
glm::vec3 pointVelocity(const BodyData* body, const btVector3& point) {
  if (!body) return glm::vec3(0.0f);
  const btRigidBody& rigid = *body->rigid;
  // Spin counts too: at 2 rad/s, a point 1.5 m from the axis moves at 3 m/s even if the centre
  // stands still. Bullet expects the point relative to the centre of mass.
  return toGlm(rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition()));
}

}  // namespace

void PhysicsWorld::Impl::scanContacts() {
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    // One manifold is one pair of colliders: a compound's children each get
    // their own, and a mesh is one collider whatever triangle is touched.
    const btManifoldPoint& first = manifold->getContactPoint(0);
    const ColliderId idA = colliderOf(manifold->getBody0(), first.m_index0);
    const ColliderId idB = colliderOf(manifold->getBody1(), first.m_index1);
    const ColliderData* a = collider(idA);
    const ColliderData* b = collider(idB);
    // Drops pairs with a collider that no longer exists, pairs where neither side has a body, and
    // pairs within one body, such as its trigger against its own solid.
    if (!a || !b || (!a->body && !b->body) || (a->body && a->body == b->body)) continue;
    const bool trigger = a->trigger || b->trigger;
    // The manifold keeps points a little apart too: a trigger counts only
    // real overlap, else enter comes a step early and exit a step late.
    const float limit = trigger ? 0.0f : kTouchSlop;
    const btManifoldPoint* deepest = nullptr;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = manifold->getContactPoint(j);
      // Distance is negative when overlapping, so the smallest is the deepest. Solid points at
      // 0.003 and -0.01 yield the second; a trigger whose one point is at 0.003 yields nothing.
      if (p.getDistance() < limit && (!deepest || p.getDistance() < deepest->getDistance())) deepest = &p;
    }
    if (!deepest) continue;
    const btVector3 at = deepest->getPositionWorldOnB();
    // The velocity is A's minus B's and Bullet's normal points from B to A, so a negative dot
    // product of the two means the colliders are closing.
    tracker.add(PairContact{a->serial, b->serial, idA, idB, trigger, deepest->getDistance(), toGlm(at),
                            toGlm(deepest->m_normalWorldOnB),
                            pointVelocity(body(a->body), at) - pointVelocity(body(b->body), at)});
  }
}

// --- PhysicsWorld: the world -------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  impl_->gravity = gravity;
  impl_->world->setGravity(toBt(gravity));
  // Bullet only passes a new gravity to awake bodies; give it to all.
  impl_->bodies.forEach([gravity](BodyId, BodyData& b) {
    if (b.kinematic || !b.useGravity) return;
    b.rigid->setGravity(toBt(gravity));
    // A sleeping body would hang where it rests under the new gravity, so it is woken by force.
    if (b.inWorld) b.rigid->activate(true);
  });
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::step() { impl_->step(); }
// The reference stays valid, but the next step() replaces what it lists.
const std::vector<ContactEvent>& PhysicsWorld::contacts() const { return impl_->events; }
std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 from, glm::vec3 to, bool hitTriggers, BodyId ignore) const {
  // A handle that no longer names a body ignores nothing, rather than whatever may now use its
  // slot.
  const int ignoreSlot = impl_->body(ignore) ? static_cast<int>(ignore.index) : -1;
  const int mask = hitTriggers ? btBroadphaseProxy::AllFilter : groups::kSolidMask;
  // Must come before the cast: static colliders in sleeping cells are not in Bullet, and the ray
  // would pass through them.
  impl_->wakeCellsAlong(from, to, 0.0f);
  const auto hit = castRay(*impl_->world, toBt(from), toBt(to), mask, ignoreSlot);
  if (!hit) return std::nullopt;
  RayHit result;
  result.collider = impl_->colliderOf(hit->object, hit->childIndex);
  if (const ColliderData* c = impl_->collider(result.collider)) result.body = c->body;
  // The fraction runs from 0 at from to 1 at to: a 52 m ray hit at 0.25 has a distance of 13 m.
  result.point = from + (to - from) * hit->fraction;
  result.normal = toGlm(hit->normal);
  result.distance = hit->fraction * glm::length(to - from);
  return result;
}

namespace {

bool ignored(const btCollisionObject* object, int ignoreSlot) {
  // Objects without a body carry -1 in user index 3, the same value that stands for ignoring
  // nothing. Without the first test, such a sweep would skip all the static colliders.
  return ignoreSlot >= 0 && object->getUserIndex3() == ignoreSlot;
}

struct ClosestSolidSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSolidSweep(const btVector3& from, const btVector3& to, int ignoreSlot)
      : ClosestConvexResultCallback(from, to), ignoreSlot_(ignoreSlot) {
    m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    m_collisionFilterMask = groups::kSolidMask;
  }
  // Replaces Bullet's two-way filter: only the other object's group counts, not whether its own
  // mask accepts the sweep.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
    return !ignored(static_cast<const btCollisionObject*>(proxy->m_clientObject), ignoreSlot_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // Kept because Bullet's closest-hit result drops it, and colliderOf needs it to tell a
    // compound's children apart. Bullet reports no hit farther than the closest so far, so the
    // last index belongs to the final hit.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  int childIndex = -1;
  int ignoreSlot_;
};

struct AnySolidOverlap : btCollisionWorld::ContactResultCallback {
  explicit AnySolidOverlap(int ignoreSlot) : ignoreSlot_(ignoreSlot) {
    m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    m_collisionFilterMask = groups::kSolidMask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
    return !ignored(static_cast<const btCollisionObject*>(proxy->m_clientObject), ignoreSlot_);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Exact touching at distance 0 is not an overlap.
    if (point.getDistance() < 0.0f) found = true;
    return 0;
  }
  bool found = false;
  int ignoreSlot_;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::sphereCast(glm::vec3 from, glm::vec3 to, float radius, BodyId ignore) const {
  const int ignoreSlot = impl_->body(ignore) ? static_cast<int>(ignore.index) : -1;
  // So short a sweep has no usable direction, so it becomes an overlap test. A hit then reports
  // distance 0, an upward normal and no collider or body.
  if (glm::length(to - from) < 1e-5f) {
    if (!sphereOverlapsSolid(from, radius, ignore)) return std::nullopt;
    return RayHit{{}, {}, from, glm::vec3(0.0f, 1.0f, 0.0f), 0.0f};
  }
  impl_->wakeCellsAlong(from, to, radius);
  btSphereShape ball(radius);
  const btTransform start(btQuaternion::getIdentity(), toBt(from));
  const btTransform end(btQuaternion::getIdentity(), toBt(to));
  ClosestSolidSweep callback(toBt(from), toBt(to), ignoreSlot);
  impl_->world->convexSweepTest(&ball, start, end, callback, 0.0f);
  if (!callback.hasHit()) {
    // A sweep that starts inside a shape can miss it.
    if (!sphereOverlapsSolid(from, radius, ignore)) return std::nullopt;
    return RayHit{{}, {}, from, glm::normalize(from - to), 0.0f};
  }
  RayHit result;
  result.collider = impl_->colliderOf(callback.m_hitCollisionObject, callback.childIndex);
  if (const ColliderData* c = impl_->collider(result.collider)) result.body = c->body;
  const float fraction = callback.m_closestHitFraction;
  // This is the ball's centre at the hit, not the spot touched. A ball of radius 0.5 dropped from
  // y = 5 towards y = -5 onto a floor at 0 stops near y = 0.5, at fraction 0.45 and distance 4.5.
  result.point = from + (to - from) * fraction;
  result.normal = toGlm(callback.m_hitNormalWorld.normalized());
  result.distance = fraction * glm::length(to - from);
  return result;
}

bool PhysicsWorld::sphereOverlapsSolid(glm::vec3 centre, float radius, BodyId ignore) const {
  const int ignoreSlot = impl_->body(ignore) ? static_cast<int>(ignore.index) : -1;
  impl_->wakeCellsAlong(centre, centre, radius);
  btSphereShape ball(radius);
  // The probe never joins the world; contactTest checks it once against the objects there, which
  // is why the cells around it are woken first.
  btCollisionObject probe;
  probe.setCollisionShape(&ball);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  AnySolidOverlap callback(ignoreSlot);
  impl_->world->contactTest(&probe, callback);
  return callback.found;
}

}  // namespace busline::physics
