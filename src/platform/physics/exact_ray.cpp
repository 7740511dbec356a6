/*
 * Finds the closest hit of a segment by letting Bullet's broadphase pick candidates and testing
 * each with closed formulas where the shape allows it. ClosestExact filters the candidates, splits
 * a compound into its children and moves the segment into the child's own space; shapes without a
 * formula go to Bullet's ray test. Hits are compared by their fraction along the segment, which is
 * the same in world and shape space. SolidRaycaster puts the same search behind Bullet's vehicle
 * interface.
 */
#include "platform/physics/exact_ray.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "platform/physics/collision_groups.h"

namespace busline::physics {
namespace {

// A segment in a shape's own space: p(t) = origin + t * delta, t in 0..1.
struct Segment {
  btVector3 origin;
  btVector3 delta;
};

struct ShapeHit {
  btScalar t = 2;
  btVector3 normal{0, 0, 1};  // shape space
};

// Nearest t in 0..1 where |o + t d| = r for a start outside (c > 0), else none.
std::optional<btScalar> quadraticEntry(btScalar a, btScalar b, btScalar c) {
  // With c <= 0 the start is on or in the surface. a is 0 for a segment of no length, or for one
  // parallel to a capsule's axis, and would divide by zero below.
  if (c <= 0 || a <= 0) return std::nullopt;
  const btScalar disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  // The smaller root is the way in. Starting 5 m from the centre of a 1 m sphere and heading 10 m
  // through it: a = 100, b = -100, c = 24, so t = (100 - 20) / 200 = 0.4.
  const btScalar t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

// Slab test: the segment is in the box while it is between both faces on every axis, so it enters
// at the latest entry and leaves at the earliest exit. With half 1, o = -3 and d = 4 on x, it
// enters at 0.5 and leaves at 1.
std::optional<ShapeHit> hitBox(const Segment& s, const btVector3& half) {
  btScalar enter = -1;
  btScalar exit = 2;
  int enterAxis = -1;
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar o = s.origin[axis];
    const btScalar d = s.delta[axis];
    if (o < -half[axis] || o > half[axis]) inside = false;
    // Parallel to this pair of faces: either outside them for good, or they set no limit.
    if (std::abs(d) < 1e-12f) {
      if (o < -half[axis] || o > half[axis]) return std::nullopt;
      continue;
    }
    btScalar t0 = (-half[axis] - o) / d;
    btScalar t1 = (half[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
  }
  // A start inside or on a face counts as no hit; enter > exit means the segment passes by the
  // box, and enter < 0 that the box lies behind.
  if (inside || enterAxis < 0 || enter > exit || enter < 0 || enter > 1) return std::nullopt;
  ShapeHit hit;
  hit.t = enter;
  hit.normal = btVector3(0, 0, 0);
  // The face entered looks against the direction of travel.
  hit.normal[enterAxis] = s.delta[enterAxis] > 0 ? -1 : 1;
  return hit;
}

std::optional<ShapeHit> hitSphere(const Segment& s, const btVector3& centre, btScalar radius) {
  const btVector3 o = s.origin - centre;
  const auto t = quadraticEntry(s.delta.dot(s.delta), 2 * o.dot(s.delta), o.dot(o) - radius * radius);
  if (!t) return std::nullopt;
  return ShapeHit{*t, (o + *t * s.delta).normalized()};
}

// A capsule is two end spheres and a cylinder wall; each is tested alone and the nearest hit wins.
std::optional<ShapeHit> hitCapsule(const Segment& s, const btCapsuleShape& capsule) {
  const int up = capsule.getUpAxis();
  const btScalar half = capsule.getHalfHeight();
  const btScalar r = capsule.getRadius();
  btVector3 axis(0, 0, 0);
  axis[up] = 1;
  // A start inside the capsule hits nothing.
  const btScalar along = std::clamp(s.origin[up], -half, half);
  // Measured from the nearest point of the core line. Without this, a segment starting in the
  // middle part could hit an end sphere from within the capsule.
  if ((s.origin - along * axis).length2() <= r * r) return std::nullopt;

  std::optional<ShapeHit> best;
  auto keep = [&best](const std::optional<ShapeHit>& hit) {
    if (hit && (!best || hit->t < best->t)) best = hit;
  };
  keep(hitSphere(s, half * axis, r));
  keep(hitSphere(s, -half * axis, r));
  // Dropping the part along the axis turns the wall into a circle in a plane, with t unchanged.
  const btVector3 o = s.origin - s.origin[up] * axis;
  const btVector3 d = s.delta - s.delta[up] * axis;
  if (auto t = quadraticEntry(d.dot(d), 2 * o.dot(d), o.dot(o) - r * r)) {
    const btScalar height = s.origin[up] + *t * s.delta[up];
    // The wall found is endless, so a hit past the core line's ends is dropped; the end spheres
    // cover that region.
    if (height >= -half && height <= half) keep(ShapeHit{*t, (o + *t * d).normalized()});
  }
  return best;
}

// Exact tests for the shapes colliders are made of; none for others.
std::optional<std::optional<ShapeHit>> hitConvex(const btCollisionShape& shape, const Segment& s) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // Bullet keeps a box's margin within its size, so the half extents without it would be too
      // small.
      return hitBox(s, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case SPHERE_SHAPE_PROXYTYPE:
      return hitSphere(s, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE:
      return hitCapsule(s, static_cast<const btCapsuleShape&>(shape));
    default:
      // An empty outer optional means there is no formula and testShape must ask Bullet. A miss by
      // a formula is a filled outer optional with an empty inner one, and is final.
      return std::nullopt;
  }
}

class ClosestExact : public btBroadphaseRayCallback {
 public:
  ClosestExact(const btVector3& from, const btVector3& to, int mask, int ignoreSlot)
      : from_(from), to_(to), mask_(mask), ignoreSlot_(ignoreSlot) {
    // The broadphase prunes its boxes with these base class fields, so they must be set before
    // rayTest. The direction is of unit length, which makes m_lambda_max the segment's length in
    // metres.
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if ((proxy->m_collisionFilterGroup & mask_) == 0) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A negative slot turns the skip off, so objects whose own index is negative are still tested.
    if (ignoreSlot_ >= 0 && object->getUserIndex3() == ignoreSlot_) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        testShape(object, i, *compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i));
      }
    } else {
      testShape(object, -1, *shape, object->getWorldTransform());
    }
    return true;
  }

  std::optional<ExactRayHit> best;

 private:
  void testShape(const btCollisionObject* object, int child, const btCollisionShape& shape, const btTransform& at) {
    const btTransform toLocal = at.inverse();
    const Segment local{toLocal(from_), toLocal(to_) - toLocal(from_)};
    if (auto exact = hitConvex(shape, local)) {
      // The transform only rotates and moves, so the fraction carries over as it is and the normal
      // needs just the rotation.
      if (*exact) keep(object, child, (*exact)->t, at.getBasis() * (*exact)->normal);
      return;
    }
    bulletTest(object, child, shape, at);
  }

  void bulletTest(const btCollisionObject* object, int child, const btCollisionShape& shape, const btTransform& at) {
    btCollisionWorld::ClosestRayResultCallback result(from_, to_);
    btCollisionObjectWrapper wrap(nullptr, &shape, object, at, -1, child);
    btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from_),
                                            btTransform(btQuaternion::getIdentity(), to_), &wrap, result);
    if (result.hasHit()) keep(object, child, result.m_closestHitFraction, result.m_hitNormalWorld.normalized());
  }

  void keep(const btCollisionObject* object, int child, btScalar fraction, const btVector3& normal) {
    // At equal fractions the hit found first stays.
    if (best && best->fraction <= fraction) return;
    best = ExactRayHit{object, child, fraction, normal};
  }

  btVector3 from_;
  btVector3 to_;
  int mask_;
  int ignoreSlot_;
};

}  // namespace

std::optional<ExactRayHit> castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, int mask,
                                   int ignoreSlot) {
  ClosestExact callback(from, to, mask, ignoreSlot);
  world.getBroadphase()->rayTest(from, to, callback);
  return callback.best;
}

// On a miss `result` is left untouched and null is returned.
void* SolidRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  const auto hit = physics::castRay(world_, from, to, groups::kSolidMask, chassisSlot_);
  if (!hit) return nullptr;
  result.m_hitPointInWorld = from.lerp(to, hit->fraction);
  result.m_hitNormalInWorld = hit->normal;
  // A share of the ray, not metres: 0.25 on a 2 m ray is a hit 0.5 m down.
  result.m_distFraction = hit->fraction;
  // Any non-null pointer marks a hit; Bullet treats the ground as fixed.
  return const_cast<btCollisionObject*>(hit->object);
}

}  // namespace busline::physics
